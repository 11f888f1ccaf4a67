/*
 * Builds the bank's three tabs: bills, loans and repayments. The tabs' lists start without rows;
 * each gets a template that builds one row and the content object to put rows in. The builders
 * make labels with no text and store them in the fields of the row or tab component, which is what
 * fills them later. The repayments component is the exception to living on its own page: it is
 * added to an object that stays active, and only its texts and list lie in the window.
 */
#include "content/computer/ComputerParts.h"
#include "management/bank/LoanPaymentsTab.h"
#include "management/bank/LoansTab.h"
#include "management/expenses/BillsTab.h"

namespace tb {
namespace {

using namespace AppKit;

constexpr Vec2 kLoanCard{380, 440};
constexpr TextStyle kValue = Theme::kStrong.OneLine();

// FillLoansTab reads these with bounds that keep shortest <= usual <= longest, which the slider
// relies on.
struct Terms {
    int shortest, usual, longest; // days
};

/// A small caption, for a value to go under.
Kit::Widget<UiRect> AddField(Object& parent, const std::string& key) {
    const auto field = Kit::Column(parent, key, 0);
    Kit::Label(field, "Caption", Words(key), Theme::kCaption.OneLine());
    return field;
}

// Lays the left part that bills and repayments share. Children line up in the order they are
// added, so a caller can put its own columns in before it calls EndPaymentRow.
Kit::Widget<Image> StartPaymentRow(Object& root, PaymentItem& item) {
    const auto row = AsCard(root).Row(Theme::kGap, {18, 8, 8, 8});
    // The issue day has a fixed width and the due column takes what is left, so the columns of
    // different rows line up.
    item.m_BillDateText = Kit::LocalizedLabel(AddField(row, "issued").Width(90), "Day", {}, kValue);
    const auto due = Kit::Row(AddField(row, "due").Grow(), "When", 6);
    item.m_DueDateText = Kit::LocalizedLabel(due, "Day", {}, kValue);
    item.m_DaysLeftToDueDateText = Kit::LocalizedLabel(due, "Countdown", {}, kValue.Sized(17));
    item.m_DefaultDueDateColor = Theme::kMutedText;
    item.m_CloseDueDateColor = Palette::kOrange.Darker(0.15f);
    return row;
}

// Closes the row with the amount and the pay button. Both have fixed widths, so they stay in line
// from row to row whatever the amount. It must come last, or later columns would end up to the
// right of the button.
void EndPaymentRow(Object& row, PaymentItem& item) {
    item.m_BillAmountText = Kit::Label(row, "Amount", "", kFigure.Sized(24)).Width(110);
    const auto pay = Kit::PrimaryButton(row, "Pay", Words("pay")).Width(112);
    OnClick(pay, item, &PaymentItem::Pay);
    item.m_PayButton = pay;
}

void BuildBillRow(Object& root) {
    auto& item = root.Add<BillItem>();
    EndPaymentRow(StartPaymentRow(root, item), item);
}

void BuildRepaymentRow(Object& root) {
    auto& item = root.Add<LoanRepaymentItem>();
    const auto row = StartPaymentRow(root, item);
    // The late fee goes between the due day and the amount, which is why the row is built in two
    // halves.
    item.m_LatePaymentFeeText = Kit::Label(AddField(row, "lateFee").Width(200), "Fee", "", kValue);
    // Only repayment rows get a colour for being overdue; bill rows have just the default and the
    // close one.
    item.m_OverDueDateColor = Theme::kLoss;
    EndPaymentRow(row, item);
}

// Puts the list and the note for an empty list into one box, so that the note can take the place
// of the rows. The template is taken by value and moved on, as each list keeps its own.
void AddPaymentList(Object& column, PaymentList& payments, Template row, const std::string& noneKey) {
    const auto area = Kit::Box(column, "Unpaid").Grow();
    payments.m_Rows.m_Template = std::move(row);
    payments.m_Rows.m_Content = Kit::List(area, "List", 8)->Content();
    payments.m_NoneLeft = AddEmptyNote(area, noneKey, "task_alt");
}

void AddBillColumn(Object& page, PaymentList& payments, const std::string& key, const std::string& noneKey) {
    const auto column = Kit::Column(page, key, 8).Grow();
    Kit::Label(column, "Title", Words(key), Theme::kHeading);
    AddPaymentList(column, payments, {"Item", BuildBillRow}, noneKey);
}

void FillBillsTab(const Kit::Widget<UiRect>& page) {
    // The page becomes a row before the columns are added, so rents and electricity stand side by
    // side, both stretched to its height.
    auto& tab = page.Row(kMargin, kMargin, Align::Stretch).Add<BillsTab>();
    AddBillColumn(page, tab.m_RentItems, "rents", "noRents");
    AddBillColumn(page, tab.m_BillItems, "electricity", "noBills");
}

// Answers just the value's text, as the caption never changes after this.
Ref<Text> AddSummaryTile(Object& row, const std::string& key) {
    const auto tile = AsCard(Kit::Box(row, key)).Column(0, {18, 10}).Grow();
    Kit::Label(tile, "Caption", Words(key), Theme::kCaption.OneLine());
    return Kit::Label(tile, "Value", "", Theme::kTitle.OneLine());
}

void FillRepaymentsTab(const Kit::Widget<UiRect>& page, LoanPaymentsTab& tab) {
    // The page is laid out as a column here: the summary keeps its own height and the list below
    // grows into the rest.
    const auto summary = Kit::Row(page.Column(Theme::kGap, kMargin), "Summary", 10);
    tab.m_LoansTakenText = AddSummaryTile(summary, "loansTaken");
    tab.m_PaymentsRemainingText = AddSummaryTile(summary, "paymentsRemaining");
    tab.m_LatePaymentFeeText = AddSummaryTile(summary, "lateFees");
    tab.m_TotalDebtText = AddSummaryTile(summary, "totalDebt");
    AddPaymentList(page, tab.m_RepaymentItems, {"Item", BuildRepaymentRow}, "noRepayments");
}

// A loan card holds three layouts, locked, available and taken, of which this is the one that
// starts visible. The other two are built hidden, and the item gets all three to switch between.
void AddLockedLayout(Object& card, LoanItem& item) {
    const auto layout = Kit::Box(card, "Locked").Column(8, 0, Align::Center, Align::Center).Grow();
    Kit::Icon(layout, "Icon", "lock", 64, Palette::kSteel);
    item.m_RequiredLevelText =
        Kit::LocalizedLabel(layout, "Level", Words("requiresLevel"), Theme::kStrong.Colored(Theme::kMutedText));
    item.m_LockedLayout = layout;
}

void AddAvailableLayout(Object& card, LoanItem& item, Terms terms) {
    const auto layout = Kit::Column(card, "Available", 8).Grow().Hidden();
    item.m_LoanAmountText = AddFigure(layout, "amount", kFigure.Sized(30));
    item.m_DailyInterestText = AddFigure(layout, "dailyInterest");
    item.m_LoanTermLengthText = AddLocalizedFigure(layout, "termLength");
    item.m_LoanTermLengthSlider = Kit::Slider(layout, "Term", float(terms.shortest), float(terms.longest));
    item.m_LoanTermLengthSlider->m_WholeNumbers = true;
    // The usual term is set without notice because the daily and return payment texts are assigned
    // further down. A listener that ran now would find them unset.
    item.m_LoanTermLengthSlider->SetValueWithoutNotify(float(terms.usual));
    item.m_DailyPaymentText = AddFigure(layout, "dailyPayment");
    item.m_ReturnPaymentText = AddFigure(layout, "returnPayment");
    // The spacer takes the spare height, which keeps the button at the foot of the card.
    Kit::Spacer(layout);
    const auto take = Kit::PrimaryButton(layout, "Take", Words("takeLoan"));
    OnClick(take, item, &LoanItem::TakeLoan);
    item.m_LoanButton = take;
    item.m_AvailableLayout = layout;
}

void AddTakenLayout(Object& card, LoanItem& item) {
    const auto layout = Kit::Column(card, "Taken", 8).Grow().Hidden();
    item.m_TakenLoanAmountText = AddFigure(layout, "borrowed", kFigure.Sized(30));
    item.m_RemainingPaymentText = AddFigure(layout, "stillToPay");
    item.m_NumberOfPaymentsLeftText = AddLocalizedFigure(layout, "paymentsLeft");
    Kit::Spacer(layout);
    // The early payoff amount comes after the spacer, so it stays next to the button that pays it.
    item.m_EarlyPayOffAmountText = AddFigure(layout, "payOffAmount");
    const auto payOff = Kit::ColoredButton(layout, "Pay Off", Theme::kAccent, Words("payOffEarly"));
    OnClick(payOff, item, &LoanItem::PayOffEarly);
    item.m_PayOffEarlyButton = payOff;
    item.m_TakenLayout = layout;
}

// Builds the header once for all states of the loan, then the three layouts beneath it. The item
// is added first, since each step stores its parts in it.
void BuildLoanCard(Object& root, Terms terms) {
    auto& item = root.Add<LoanItem>();
    const auto card = AsCard(root).Column(Theme::kGap, 20);
    const auto header = Kit::Row(card, "Header");
    Kit::Badge(header, "Badge", "savings", 44, kBank.color);
    item.m_CreditName = Kit::Label(header, "Name", "", Theme::kHeading.OneLine()).Grow();
    AddLockedLayout(card, item);
    AddAvailableLayout(card, item, terms);
    AddTakenLayout(card, item);
}

void FillLoansTab(const Kit::Widget<UiRect>& page, const AssetNode& tuning) {
    const int shortest = tuning["shortest"].Int(1, 365);
    // Each bound comes from the value read before it. With a shortest term of 5 and a longest of
    // 30, the usual one is read within 5 to 30.
    const int longest = tuning["longest"].Int(shortest, 365);
    const Terms terms{shortest, tuning["usual"].Int(shortest, longest), longest};
    auto& tab = page.Add<LoansTab>();
    // The terms are captured by value, as cards are built from the template after this function
    // has returned.
    tab.m_LoanItems.m_Template = {"Loan", [terms](Object& root) { BuildLoanCard(root, terms); }};
    tab.m_LoanItems.m_Content = Kit::GridList(page, "List", kLoanCard, 10, kMargin)->Content();
}

} // namespace

// Tabs appear in the title bar in the order of these calls. The app component is added before
// them, because AddTab stores buttons in it and connects them to it.
void BuildBankApp(const Window& window, Object& alwaysActive, const AssetNode& tuning) {
    auto& app = window.root.Add<BankApp>();
    FillBillsTab(AddTab(window, app, "Bills", "receipt_long"));
    FillLoansTab(AddTab(window, app, "Loans", "savings"), tuning);
    FillRepaymentsTab(AddTab(window, app, "Repayments", "event_repeat"), alwaysActive.Add<LoanPaymentsTab>());
    OnClick(Kit::ColoredButton(window.tools, "Reward", Theme::kAccent, Words("reward"), "smart_display"), app,
            &BankApp::OnclickReward);
}

} // namespace tb
