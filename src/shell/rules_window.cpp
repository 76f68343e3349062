/*
 * Keeps the rules of the game as translatable Polish texts and shows them in a scrolling window.
 * The texts are held as headings with paragraphs, turned into HTML, and put into the text browser
 * once by the constructor and again at each language change. TFormRules announces through
 * shownChanged when it appears and when it goes. RulesWindow is the way in: its show builds the
 * window on the first call, has it dressed, connects the signal and registers it with the window
 * group, and on every call brings the rules up.
 */
#include "shell/rules_window.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTextBrowser>

#include "components/accessibility.h"
#include "components/image_button.h"
#include "components/picture_store.h"
#include "components/qvpngbutton.h"
#include "shell/picture_widget.h"
#include "shell/window_group.h"

namespace {
// Where the text lies: inside the glass panel of the background picture.
constexpr QRect TextRect{34, 78, 540, 516};
} // namespace

// Builds the list afresh on each call, so tr answers in the language of that moment; a stored copy
// would stay in the old one. Each Polish text is also the key its translation is found by, so even
// a changed comma leaves the other languages showing Polish until their translations are updated.
std::vector<TFormRules::Section> TFormRules::sections() {
    std::vector<Section> s;
    // A paragraph is a term and a text; an empty term, written {}, gives plain text with no bold
    // lead. Neighbouring string pieces join into one text and one translation key, so each piece
    // has to end with its own space.
    s.push_back(
        {tr("Jak wykonać ruch"),
         {
             {{},
              tr("Plansza ma 9 × 9 pól. Kliknij kulkę, aby ją wybrać (zacznie się kołysać), a "
                 "potem kliknij puste pole. Kulka przejdzie tam, jeśli prowadzi do niego wolna "
                 "droga: w górę, w dół, w lewo lub w prawo, nigdy na ukos i nigdy przez inne "
                 "kulki. Gdy drogi nie ma, usłyszysz sygnał błędu i zobaczysz czerwony znak na "
                 "polu i na kulce, a kulka zostaje na miejscu i nadal jest wybrana. Bardzo "
                 "długie, kręte drogi gra czasem odrzuca.")},
             {{},
              tr("Wybór zmienisz, klikając inną kulkę. Ruch, który nie ułożył żadnej linii, "
                 "sprowadza nowe kulki: trzy kulki z podglądu spadają na losowe wolne pola.")},
             {{},
              tr("Gra kończy się, gdy na planszy nie zostaje żadne wolne pole. Pełna plansza "
                 "zostaje wtedy chwilę z wynikiem i jego miejscem w tabeli; kliknięcie, klawisz "
                 "albo cztery sekundy zaczynają nową grę. Nową grę zaczyna też przycisk Restart "
                 "(Ctrl+N); gdy gra ma punkty albo bonusy, najpierw pyta, czy ją zakończyć.")},
         }});
    // The numbers are prose and are not computed from the game's own values, so a change of
    // scoring needs a change here. The examples follow from 2 points a ball: 5 * 2 = 10 and 6 * 2
    // = 12.
    s.push_back(
        {tr("Linie i punkty"),
         {
             {{},
              tr("Pięć lub więcej kulek jednego koloru w rzędzie, w kolumnie albo na ukos znika z "
                 "planszy, gdy linię ułoży przesunięta kulka. Każda kulka linii jest warta 2 "
                 "punkty: pięć kulek daje 10 punktów, sześć – 12.")},
             {{},
              tr("Jeśli przesunięta kulka ułoży kilka linii naraz, liczą się kulki wszystkich "
                 "tych linii, a sama przesunięta kulka raz w każdej z nich. Ruch, który ułożył "
                 "linię, nie sprowadza nowych kulek.")},
             {{},
              tr("Linia ułożona przez spadające kulki też znika (i może dać bonus), ale nie daje "
                 "punktów.")},
             {{},
              tr("Czarna kulka pasuje do każdego koloru: przedłuża linie wszystkich kolorów i "
                 "sama zostaje na planszy, gdy linia znika.")},
         }});
    // The count of three new balls is also stated in the first section, so the two have to change
    // together.
    s.push_back(
        {tr("Podgląd"),
         {
             {{},
              tr("Podgląd pokazuje trzy kulki, które spadną po następnym ruchu bez linii. Ich "
                 "kolory znasz z góry, miejsca na planszy są losowe. Gdy zostają mniej niż trzy "
                 "wolne pola, podgląd pokazuje tylko tyle kulek, ile się zmieści.")},
         }});
    // The list of rewards is cumulative from 15 balls up: 16 gives the three bonuses named at 15
    // and three more, 17 adds one to those six, and 18 one more. At 19 the chain ends and the
    // Super Bonus stands alone. Multipliers combine by product, so with x3 and OOOO together a
    // ball removed by Usuń brings 10 * 3 * 2 = 60 points.
    s.push_back(
        {tr("Bonusy"),
         {
             {{},
              tr("Bonusy zdobywasz, usuwając jednym ruchem wiele kulek naraz (liczą się kulki "
                 "wszystkich linii razem). Zdobyty bonus zapala swój przycisk w panelu bonusów; "
                 "kliknij przycisk, aby go użyć. Na poziomie dla dzieci bonusów nie ma.")},
             {tr("Ile kulek – jaki bonus:"),
              tr("5 – nic; 6 – Losowy; 7 – Inne Kolory; 8 – Dwa Ruchy; 9 – Cofnij Ruch; "
                 "10 – Usuń; 11 – Skasuj; 12 – x3; 13 – OOOO; 14 – Czarna; 15 – Losowy, Inne "
                 "Kolory i Czarna; 16 – do tego Dwa Ruchy, Cofnij Ruch i Usuń; 17 – do tego "
                 "Skasuj; 18 – do tego x3; 19 i więcej – sam Super Bonus.")},
             {tr("Losowy (?)"),
              tr("losowanie. Kliknięcie kosztuje 3 punkty bomby (albo tyle, ile ich zostało) i "
                 "losuje jeden wynik: dobry (bonus, punkty, dodatkowe ??? albo wyczyszczone "
                 "kolumny lub rzędy) albo zły (utrata punktów, koniec wszystkich bonusów, "
                 "dodatkowe kulki, zapełnienie planszy, nowa gra albo zegar, który po 3 minutach "
                 "kończy grę, jeśli następne losowanie go nie zatrzyma).")},
             {{},
              tr("Szanse rosną z liczbą znaków zapytania: „?” daje dobry wynik mniej więcej raz "
                 "na pięć losowań, „??” prawie co drugi raz, „???” cztery razy na pięć. Bonus "
                 "Losowy zdobyty linią, gdy już go masz, dodaje znak zapytania (najwyżej trzy) i "
                 "1 punkt bomby. Gdy bomba jest uzbrojona, losować nie można.")},
             {tr("Inne Kolory"),
              tr("losuje nowe kulki podglądu. Żadna kulka nie spada i ruch nie mija.")},
             {tr("Dwa Ruchy"),
              tr("dwa następne zrzuty kulek nie następują: masz dwa ruchy bez nowych kulek.")},
             {tr("Cofnij Ruch"),
              tr("cofa ostatni ruch: plansza, podgląd, punkty i bonusy wracają do stanu sprzed "
                 "niego. Bomba traci przy tym wszystkie punkty, a Losowy wraca do jednego „?”. "
                 "Cofnąć można tylko jeden ruch.")},
             {tr("Usuń"),
              tr("usuwa z planszy wszystkie kulki koloru pokazanego obok przycisku. Każda daje "
                 "10 punktów (x3 i OOOO je mnożą).")},
             {tr("Skasuj"),
              tr("daje 3 kasowania (ich liczba stoi obok przycisku). Kliknij przycisk, a potem "
                 "dowolną kulkę, także czarną: znika bez punktów i bez nowych kulek. Działa, gdy "
                 "na planszy są co najmniej dwie kulki; kliknięcie pustego pola nic nie zabiera.")},
             {tr("x3"), tr("przez 3 minuty wszystkie punkty za linie i za Usuń są mnożone przez 3. "
                           "Pozostały czas widać obok przycisku.")},
             {tr("OOOO"),
              tr("przez 30 sekund znikają już linie z czterech kulek, a punkty za linie i za "
                 "Usuń są mnożone przez 2 (razem z x3 – przez 6).")},
             {tr("Czarna"),
              tr("pierwsza i trzecia kulka podglądu stają się czarne i spadną po następnym ruchu "
                 "bez linii. Czarna kulka nie stanie obok innej czarnej (także na ukos); taki "
                 "ruch jest odrzucany. Po 3 minutach czarne kulki znikają bez punktów.")},
             {{},
              tr("Przyciski x3, OOOO i Czarna pokazują tylko, że bonus działa; ich kliknięcie "
                 "nic nie robi (poza sklepem).")},
             {tr("Super Bonus"),
              tr("daje naraz wszystko: 9 punktów bomby, „???”, Inne Kolory, Dwa Ruchy, Cofnij "
                 "Ruch, x3, Skasuj, OOOO, Usuń i Czarną.")},
         }});
    // Some facts here repeat the bonus section: a draw costs 3 bomb points and the Super Bonus
    // sets them to 9. The prices leave out the point spent on arming, so the cheapest bonus needs
    // 1 + 10 = 11 points and the dearest, at 17, needs 18.
    s.push_back(
        {tr("Bomba i sklep"),
         {
             {{},
              tr("Liczba przy bombie to punkty bomby. Dostajesz je, gdy linia da Ci Bonus "
                 "Losowy, który już masz (1 punkt), a Super Bonus ustawia je na 9. Wydajesz je "
                 "na losowania (3 punkty), na wystrzały i w sklepie.")},
             {tr("Uzbrojenie:"),
              tr("pierwsze kliknięcie bomby kosztuje 1 punkt i losuje kolor spośród kulek na "
                 "planszy (widać go obok bomby). Z ostatnim punktem bomba uzbraja się za darmo, "
                 "z kolorem poprzedniego losowania.")},
             {tr("Wystrzał:"),
              tr("kliknij pole na planszy. Bomba usuwa kulki wylosowanego koloru w tym polu i "
                 "dalej, krok po kroku, w prawo, w lewo, w górę i w dół; inne kulki przeskakuje. "
                 "Każdy krok kosztuje 1 punkt bomby i daje 10 punktów. Kroków jest tyle, ile "
                 "punktów, ale najwyżej od 4 (środek planszy) do 8, zależnie od pola. Wystrzał "
                 "zabiera też Bonus Losowy.")},
             {tr("Sklep:"),
              tr("drugie kliknięcie uzbrojonej bomby losuje kolor od nowa (za darmo) i otwiera "
                 "sklep: zapalają się przyciski bonusów, których nie masz, a na które starczy "
                 "punktów, i kursor nad planszą zmienia się w strzałki. Kliknięcie takiego "
                 "przycisku kupuje bonus, zamyka sklep i rozbraja bombę; podpowiedź przycisku "
                 "podaje cenę. Kliknięcie planszy przy otwartym sklepie jest wystrzałem.")},
             {tr("Ceny w punktach bomby:"),
              tr("Inne Kolory 10, Dwa Ruchy 11, Cofnij Ruch 12, Usuń 13, Skasuj 14, x3 15, "
                 "OOOO 16, Czarna 17. Uzbrojenie kosztowało już 1 punkt: aby kupić Inne Kolory, "
                 "potrzebujesz 11 punktów przed pierwszym kliknięciem. Losowego, bomby i Super "
                 "Bonusu kupić nie można.")},
         }});
    // The text promises that the training clock stands still while the rules are read; this
    // window's part in that is to report through shownChanged when it is open. The 3-minute clock
    // set by a draw is described in the bonus section too, so both places must agree.
    s.push_back(
        {tr("Poziomy i zegar"),
         {
             {{},
              tr("Poziom wybierasz trzema małymi przyciskami poziomu w oknie gry albo w oknie "
                 "gracza. "
                 "Wybór poziomu zaczyna nową grę.")},
             {tr("Normalny:"), tr("7 kolorów kulek i wszystkie bonusy.")},
             {tr("Treningowy:"),
              tr("5 kolorów kulek i bonusy, a gra trwa 10 minut. Zegar w lewym górnym rogu okna "
                 "odlicza czas (stoi, gdy czytasz zasady), przez ostatnie 10 sekund pika, a gdy "
                 "czas minie, gra się kończy. Losowania tu nie ma: kliknięcie przycisku Losowy "
                 "zabiera 3 punkty bomby i nic nie daje, a Bonus Losowy zdobyty linią dodaje "
                 "tylko punkt bomby.")},
             {tr("Dla dzieci:"), tr("3 kolory kulek, bez bonusów i bez zegara.")},
             {{},
              tr("Na poziomie normalnym zegar włącza tylko losowanie (3 minuty); następne "
                 "losowanie go zatrzymuje.")},
         }});
    // The three terms are the three views of the score list, and the paragraphs without a term
    // hold for the list as a whole. ALL is named twice, as a view and as what Online falls back
    // on, so a new name for it belongs in both places.
    s.push_back(
        {tr("Wyniki i lista Online"),
         {
             {{},
              tr("Obok planszy jest lista dziesięciu wyników w jednym z trzech widoków, "
                 "wybieranych przyciskami nad nią. Podświetlony wiersz pokazuje miejsce, które "
                 "zajmuje teraz Twój wynik.")},
             {tr("Twoje imię:"),
              tr("Twoje dziesięć najlepszych wyników z datą i liczbą kolorów. Każdy z czterech "
                 "graczy ma własną tabelę i własną zapisaną grę.")},
             {tr("ALL:"), tr("dziesięć najlepszych wyników wszystkich graczy tego komputera.")},
             {tr("Online:"),
              tr("dziesięć wierszy światowej listy na Twoim poziomie wokół miejsca Twojego "
                 "wyniku, z flagami krajów, a pod listą liczba graczy online. Gdy serwer nie "
                 "odpowiada, lista pokazuje widok ALL.")},
             {{},
              tr("Gdy gra się kończy (także nowa gra zaczęta przyciskiem), wynik lepszy od "
                 "któregoś z Twoich dziesięciu trafia do Twojej tabeli. Tabele wyczyścisz w "
                 "ustawieniach, całe albo dla jednej liczby kolorów.")},
             {{},
              tr("Kliknięcie listy otwiera w przeglądarce światową listę dla Twojego kraju i "
                 "poziomu. Przycisk wysyłania w ustawieniach wysyła na nią Twoje najlepsze "
                 "wyniki: pierwsze miejsca Twojej tabeli, po jednym na poziom.")},
         }});
    // Here the term is the key and the text says what it does. Escape closing this window is
    // handled in keyPressEvent below. Ctrl+N is also named in the first section, so a new shortcut
    // has to be written in both.
    s.push_back({tr("Klawisze"),
                 {
                     {tr("Strzałki"), tr("pokazują i przesuwają ramkę na planszy.")},
                     {tr("Spacja, Enter"), tr("klikają pole w ramce.")},
                     {tr("Esc"), tr("ukrywa ramkę; w tym oknie zamyka okno.")},
                     {tr("F1, przycisk ?"), tr("otwierają to okno z zasadami.")},
                     {tr("Ctrl+N"), tr("zaczyna nową grę.")},
                     {tr("Ctrl+Q"), tr("zamyka grę.")},
                     {tr("F11"), tr("włącza i wyłącza pełny ekran.")},
                     {tr("F"), tr("pokazuje liczbę klatek na sekundę.")},
                 }});
    return s;
}

// Only h2, p and b are written, the three tags that the style sheet set in the constructor
// dresses. A new tag would need a rule there to match the look.
QString TFormRules::rulesHtml() {
    QString html;
    for (const Section& section : sections()) {
        // Escaping keeps a "<" or "&" in a translation as a visible character instead of letting
        // it start a tag.
        html += QStringLiteral("<h2>%1</h2>").arg(section.heading.toHtmlEscaped());
        for (const Paragraph& p : section.paragraphs) {
            html += QStringLiteral("<p>");
            // The space after the closing tag parts the term from its text, since neither string
            // carries one. A paragraph with the term "Esc" becomes <p><b>Esc</b> and then its
            // text.
            if (!p.term.isEmpty()) html += QStringLiteral("<b>%1</b> ").arg(p.term.toHtmlEscaped());
            html += p.text.toHtmlEscaped() + QStringLiteral("</p>");
        }
    }
    return html;
}

// The order of building matters in two places: ImageBgn comes first because later siblings are
// stacked above it, and retranslate comes last because it fills controls that must already exist.
TFormRules::TFormRules(QWidget* mainWindow, PictureStore& pictures)
    : QWidget(mainWindow, Qt::Tool | Qt::FramelessWindowHint), mainWindow_(mainWindow) {
    const auto shellPicture = [&pictures](const QString& name) {
        return pictures.builtInPicture(QStringLiteral(":/images/shell/%1").arg(name));
    };
    setObjectName(QStringLiteral("FormRules"));
    setFixedSize(WindowWidth, WindowHeight);
    setAttribute(Qt::WA_TranslucentBackground);

    ImageBgn = new TImage(this);
    // Its own names, so that a skin dresses this window apart from the main one.
    ImageBgn->setObjectName(QStringLiteral("ImageRBgn"));
    ImageBgn->setGeometry(0, 0, WindowWidth, WindowHeight);
    ImageBgn->setStretch(true);
    ImageBgn->setPicture(shellPicture(QStringLiteral("rules_background.png")));
    // The picture spans the whole window and is only decoration, so mouse events pass it by.
    ImageBgn->setAttribute(Qt::WA_TransparentForMouseEvents);

    const QColor peach(253, 207, 156);
    LTitle = new QLabel(this);
    LTitle->setObjectName(QStringLiteral("LRTitle"));
    LTitle->setProperty("skinKind", QStringLiteral("label"));
    LTitle->setGeometry(30, 16, 500, 46);
    // A translated title is shown as written, even if it happens to look like markup.
    LTitle->setTextFormat(Qt::PlainText);
    QFont titleFont(QStringLiteral("Comic Sans MS"));
    titleFont.setBold(true);
    titleFont.setPixelSize(32);
    LTitle->setFont(titleFont);
    QPalette titlePalette = LTitle->palette();
    titlePalette.setColor(QPalette::WindowText, peach);
    LTitle->setPalette(titlePalette);
    LTitle->setAttribute(Qt::WA_TranslucentBackground);
    LTitle->setAttribute(Qt::WA_TransparentForMouseEvents);

    Text = new QTextBrowser(this);
    Text->setObjectName(QStringLiteral("Text"));
    // The rectangle starts at y = 78, 16 pixels below the title, whose own box ends at 16 + 46 =
    // 62.
    Text->setGeometry(TextRect);
    Text->setFrameShape(QFrame::NoFrame);
    // Keeps the browser on the rules: even if a text came to hold a link, a click would not load
    // another page in their place.
    Text->setOpenLinks(false);
    Text->setLineWrapMode(QTextEdit::WidgetWidth);
    // With the horizontal bar off, a word wider than the panel could not be scrolled into view, so
    // it may break anywhere.
    Text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Together with the transparent Base colour below, this lets the glass panel of the background
    // show behind the text. Either one left out could paint a solid block over it.
    Text->viewport()->setAutoFillBackground(false);
    Text->setAttribute(Qt::WA_TranslucentBackground);
    QFont textFont(QStringLiteral("Comic Sans MS"));
    textFont.setPixelSize(15);
    Text->setFont(textFont);
    Text->document()->setDocumentMargin(6);
    // A document applies its default style sheet only to HTML set afterwards, so this must come
    // before retranslate calls setHtml.
    Text->document()->setDefaultStyleSheet(
        QStringLiteral("h2 { color: #fdcf9c; font-size: 20px; font-weight: bold;"
                       "     margin-top: 12px; margin-bottom: 4px; }"
                       "p { margin-top: 0px; margin-bottom: 6px; }"
                       "b { color: #ffe4a8; }"));
    // Light text on the dark glass; the scroll bar is a thin amber one in the same look.
    QPalette textPalette = Text->palette();
    textPalette.setColor(QPalette::Text, QColor(244, 238, 228));
    textPalette.setColor(QPalette::Base, Qt::transparent);
    Text->setPalette(textPalette);
    Text->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: rgba(10, 12, 32, 120); width: 12px; margin: 0;"
        "  border-radius: 6px; }"
        "QScrollBar::handle:vertical { background: rgb(226, 150, 70); min-height: 30px;"
        "  border-radius: 6px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));

    // Placed from the right edge: the button starts 50 pixels before it and is 33 wide, which
    // leaves a margin of 17.
    BtnClose = makeImageButton(this, QStringLiteral("BtnRClose"), {WindowWidth - 50, 16, 33, 35});
    setButtonFaces(BtnClose, shellPicture, QStringLiteral("InfoClose"));
    // Hides the window and does not destroy it, so its position and the place reached in the text
    // are still there next time. The hiding also leads to hideEvent and so to shownChanged(false).
    connect(BtnClose, &TQVPngButton::clicked, this, &QWidget::hide);
    // The keyboard alone: the text (its arrows scroll it), then Close; Escape closes.
    Text->setObjectName(QStringLiteral("Text"));
    setAccessibleRole(this, QAccessible::Window);
    markKeyboardFocus(Text);
    // The strings must stay the same as the object names of the text and the button.
    setTabOrderOf(this, {QStringLiteral("Text"), QStringLiteral("BtnRClose")});

    // Fills in the title, hint and rules, which have no text until now.
    retranslate();
}

// Sets every text this window shows, so a control added with a text of its own has to be filled
// here too, or it would keep the old language after a switch.
void TFormRules::retranslate() {
    setWindowTitle(tr("Marblix – Zasady gry"));
    LTitle->setText(tr("Zasady gry"));
    BtnClose->setHint(tr("Zamknij"));
    Text->setAccessibleName(tr("Zasady gry"));
    // setHtml replaces the document and returns to the top, so the reading place is noted first.
    // On the call from the constructor it is simply 0.
    const int scrolled = Text->verticalScrollBar()->value();
    Text->setHtml(rulesHtml());
    // The same bar position and not the same sentence: translations differ in length, and a value
    // beyond the new range is cut to its end by the scroll bar.
    Text->verticalScrollBar()->setValue(scrolled);
}

void TFormRules::changeEvent(QEvent* event) {
    // Qt sends LanguageChange when a translator is installed or removed, and by then tr already
    // gives the new texts.
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

void TFormRules::keyPressEvent(QKeyEvent* event) {
    // Reached when the focused child leaves the key unhandled. Only a bare Escape closes; with
    // Shift or Ctrl held it goes to the base class like other keys.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFormRules::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Sent from the event and not from showRules, so the signal also comes when the window is
    // shown in another way.
    emit shownChanged(true);
}

void TFormRules::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // The close button and Escape both end here, so a listener gets its false from either without
    // knowing which was used.
    emit shownChanged(false);
}

void TFormRules::showRules() {
    showCentredOnce(this, mainWindow_, &placed_);
    // Puts the focus on the text at each opening, so the arrow keys scroll it at once, even if the
    // close button had the focus last time.
    Text->setFocus();
}

// Only keeps what show will need; no window is made yet. The main window, the picture store and
// the window group belong to others and must outlive this object.
RulesWindow::RulesWindow(QWidget* mainWindow, PictureStore& pictures, WindowGroup& windows)
    : mainWindow_(mainWindow), pictures_(pictures), windows_(windows) {}

RulesWindow::~RulesWindow() = default;

void RulesWindow::show() {
    if (!window_) {
        // The window has the main window as its Qt parent and is also owned by window_, so this
        // object has to be destroyed while the main window still lives. The window then leaves its
        // parent's list and is deleted once.
        window_ = std::make_unique<TFormRules>(mainWindow_, pictures_);
        // Runs once, after the window is built and before it is first shown, so it never appears
        // undressed. An unset dress is skipped.
        if (dress) dress(window_.get());
        // Connected before showRules below, so the first showing is reported as well. The window
        // is also the context object, which ends the connection together with it.
        QObject::connect(window_.get(), &TFormRules::shownChanged, window_.get(),
                         [this](bool shown) {
                             // Looked up at each signal, so the handler may be set or exchanged
                             // after the window was made, and none at all is fine.
                             if (shownChanged) shownChanged(shown);
                         });
        // Hands over a function and not a picture: the background is read when asked for, so one
        // given by dress or set later is the one returned. The captured pointer holds only as long
        // as the window does.
        windows_.addSingleWindow(window_.get(),
                                 [w = window_.get()] { return w->ImageBgn->picture(); });
    }
    // Outside the block, so later calls skip the building and show the same window again, scrolled
    // to where it was left.
    window_->showRules();
}
