#pragma once

#include <string>

#include "platform/sdk/Store.h"

/// The sandbox store's receipts: an order, and a signature over its text.
namespace Simulated::SandboxReceipts {

/// A receipt of this moment, for this app.
std::string Issue(const std::string& productId, const std::string& transactionId, const std::string& privateKey);

/// Throws `Platform::ReceiptSecurityError`.
Platform::PurchaseReceipt Check(const std::string& receipt, const std::string& appId, const std::string& publicKey);

}  // namespace Simulated::SandboxReceipts
