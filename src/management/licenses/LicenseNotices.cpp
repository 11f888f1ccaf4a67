/*
 * Shows a popup for each bought licence, one at a time and in buying order. A purchase puts its id
 * in a queue, ShowNext fills and animates the popup, and FinishCanvasPopup clears it and schedules
 * the next one. The subclasses decide only what the popup contains.
 */
#include "management/licenses/LicenseNotices.h"

#include "foundation/helpers/Extensions.h"
#include "management/licenses/ProductLicenseManager.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/localization/LocalizedText.h"
#include "platform/scene/Pool.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "world/catalogue/IDManager.h"

namespace tb {

void LicenseNotice::Start() {
    ProductLicenseManager::Instance()->onLicensePurchased.Connect(this, &LicenseNotice::OnPurchasedLicense);
}

void LicenseNotice::OnPurchasedLicense(int id) {
    m_PurchasedLicenseQueue.push_back(id);
    if (!m_AlreadyEnabled)
        ShowNext();
}

// The queue must not be empty here. Both callers make sure of that.
void LicenseNotice::ShowNext() {
    const ProductLicenseSO* license = IDManager::Instance()->ProductLicenseSO(m_PurchasedLicenseQueue.front());
    m_PurchasedLicenseQueue.pop_front();
    // An unknown licence or one with nothing to show skips the animation but still goes through
    // the finish step, so the rest of the queue is not held up.
    if (!license || !Fill(*license))
        return FinishCanvasPopup();
    m_AlreadyEnabled = true;
    const auto finish = [this] { FinishCanvasPopup(); };
    Extensions::OpenAnimation(m_CanvasGroup, m_FadeInDuration, m_FadeOutDuration, m_Lifetime, finish, false);
}

void LicenseNotice::FinishCanvasPopup() {
    ResetContent();
    m_CanvasGroup->Owner().SetActive(false);
    // It stays busy through the interval, so that a new purchase does not jump the queue.
    m_AlreadyEnabled = !m_PurchasedLicenseQueue.empty();
    // If 4, 5 and 6 are bought together, 4 shows at once, and 5 and 6 each follow one interval
    // after the popup before them closes.
    if (m_AlreadyEnabled)
        AfterReal(m_QueueInterval, [this] { ShowNext(); });
}

bool PurchasedLicenseIndicator::Fill(const ProductLicenseSO& license) {
    if (m_Text)
        m_Text->SetArguments({license.LicenseName()});
    else
        Log::Info("!!Text is null!!");
    // True even without a text, so the popup still plays.
    return true;
}

bool NewProductLicenseCanvas::Fill(const ProductLicenseSO& license) {
    if (license.Products.empty()) {
        Log::Error("Purchased product license has no products");
        return false;
    }
    for (const ProductSO* product : license.Products) {
        const Ref<Text> line = Pool::Spawn<Text>(m_ProductNameTemplate, m_NewProductsContent);
        // The size tag takes an absolute size: a font size of 20 and a factor of 0.5 give 10.
        line->SetText(fmt::format("{}<size={}><color=#{}> {}", product->ProductBrand,
                                  ToText(line->FontSize() * m_ProductTypeTextSize), m_ProductTypeColor.ToHexRGB(),
                                  product->TempProductName()));
        m_ProductNames.push_back(line->Owner());
    }
    return true;
}

void NewProductLicenseCanvas::ResetContent() {
    // The list is emptied as it is taken, so no line goes back to the pool twice.
    for (const Ref<Object>& line : std::exchange(m_ProductNames, {}))
        Pool::Despawn(line);
}

} // namespace tb
