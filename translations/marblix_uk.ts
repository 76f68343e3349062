<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="pl_PL">
<context>
    <name>Board</name>
    <message>
        <source>puste pole</source>
        <translation>порожня клітинка</translation>
    </message>
    <message>
        <source>czerwona kulka</source>
        <translation>червона кулька</translation>
    </message>
    <message>
        <source>zielona kulka</source>
        <translation>зелена кулька</translation>
    </message>
    <message>
        <source>niebieska kulka</source>
        <translation>синя кулька</translation>
    </message>
    <message>
        <source>żółta kulka</source>
        <translation>жовта кулька</translation>
    </message>
    <message>
        <source>fioletowa kulka</source>
        <translation>фіолетова кулька</translation>
    </message>
    <message>
        <source>turkusowa kulka</source>
        <translation>бірюзова кулька</translation>
    </message>
    <message>
        <source>biała kulka</source>
        <translation>біла кулька</translation>
    </message>
    <message>
        <source>czarna kulka</source>
        <translation>чорна кулька</translation>
    </message>
    <message>
        <source>Plansza %1 × %2</source>
        <translation>Дошка %1 × %2</translation>
    </message>
    <message>
        <source>kolumna %1</source>
        <translation>стовпчик %1</translation>
    </message>
    <message>
        <source>wiersz %1</source>
        <translation>рядок %1</translation>
    </message>
    <message>
        <source>wiersz %1, kolumna %2, %3</source>
        <translation>рядок %1, стовпчик %2, %3</translation>
    </message>
    <message>
        <source>, zaznaczona</source>
        <translation>, вибрана</translation>
    </message>
</context>
<context>
    <name>BonusHelp</name>
    <message>
        <source>W grze treningowej nie ma losowania: kliknięcie tylko zabiera 3 pkt bomby. Linia, która dałaby ten bonus, dodaje punkt bomby.</source>
        <translation>У тренуванні розіграшу немає: клацання лише забирає 3 очки бомби. Лінія, яка дала б цей бонус, додає очко бомби.</translation>
    </message>
    <message>
        <source>Kliknij, aby losować (3 pkt bomby, jeśli je masz): dobry albo zły los. Zdobywasz go za 6 kulek w jednym ruchu albo za 15 do 18; zdobyty ponownie dodaje &quot;?&quot; i punkt bomby.</source>
        <translation>Клацни, щоб розіграти (3 очки бомби, якщо вони є): удача чи невдача. Здобуваєш за 6 кульок одним ходом або за 15–18; здобутий знову, додає «?» і очко бомби.</translation>
    </message>
    <message>
        <source>Kliknij, aby uzbroić bombę (1 pkt), potem pole na planszy, aby strzelić; drugie kliknięcie bomby otwiera sklep bonusów. Punkty bomby dostajesz, gdy linia da Ci bonus losowy, który już masz; Super Bonus daje 9.</source>
        <translation>Клацни, щоб звести бомбу (1 очко), потім по клітинці дошки, щоб вистрілити; друге клацання по бомбі відкриває крамницю бонусів. Очки бомби даються, коли лінія приносить Випадковий бонус, який у тебе вже є; Супербонус дає 9.</translation>
    </message>
    <message>
        <source>Kliknij, a kulki z podglądu zostaną wylosowane od nowa. Zdobywasz go za 7 kulek w jednym ruchu albo za 15 do 18.</source>
        <translation>Клацни, і кульки підказки розіграються знову. Здобуваєш за 7 кульок одним ходом або за 15–18.</translation>
    </message>
    <message>
        <source>Kliknij, a po dwóch następnych ruchach nie spadną nowe kulki. Zdobywasz go za 8 kulek w jednym ruchu albo za 16 do 18.</source>
        <translation>Клацни, і після двох наступних ходів нові кульки не впадуть. Здобуваєш за 8 кульок одним ходом або за 16–18.</translation>
    </message>
    <message>
        <source>Kliknij, aby cofnąć ostatni ruch. Zdobywasz go za 9 kulek w jednym ruchu albo za 16 do 18.</source>
        <translation>Клацни, щоб скасувати останній хід. Здобуваєш за 9 кульок одним ходом або за 16–18.</translation>
    </message>
    <message>
        <source>Kliknij, aby usunąć z planszy wszystkie kulki koloru pokazanego obok. Zdobywasz go za 10 kulek w jednym ruchu albo za 16 do 18.</source>
        <translation>Клацни, щоб прибрати з дошки всі кульки кольору, показаного поруч. Здобуваєш за 10 кульок одним ходом або за 16–18.</translation>
    </message>
    <message>
        <source>Kliknij, a potem kulkę na planszy, aby ją skasować; liczba obok mówi, ile razy jeszcze. Trzy kasowania zdobywasz za 11 kulek w jednym ruchu albo za 17 lub 18.</source>
        <translation>Клацни, а потім по кульці на дошці, щоб стерти її; число поруч каже, скільки разів іще. Три стирання здобуваєш за 11 кульок одним ходом або за 17 чи 18.</translation>
    </message>
    <message>
        <source>Działa sam od chwili zdobycia: przez 3:00 punkty liczą się razy 3; obok widać, ile czasu zostało. Zdobywasz go za 12 kulek w jednym ruchu albo za 18.</source>
        <translation>Діє сам від моменту здобуття: 3:00 очки рахуються втричі; поруч видно, скільки часу лишилося. Здобуваєш за 12 кульок одним ходом або за 18.</translation>
    </message>
    <message>
        <source>Działa sam od chwili zdobycia: przez 0:30 znikają już linie z 4 kulek; obok widać, ile czasu zostało. Zdobywasz go za dokładnie 13 kulek w jednym ruchu.</source>
        <translation>Діє сам від моменту здобуття: 0:30 зникають уже лінії з 4 кульок; поруч видно, скільки часу лишилося. Здобуваєш рівно за 13 кульок одним ходом.</translation>
    </message>
    <message>
        <source>Działa sam od chwili zdobycia: przez 3:00 spadają czarne kulki, które pasują do każdego koloru. Zdobywasz go za 14 do 18 kulek w jednym ruchu.</source>
        <translation>Діє сам від моменту здобуття: 3:00 падають чорні кульки, що пасують до будь-якого кольору. Здобуваєш за 14–18 кульок одним ходом.</translation>
    </message>
    <message>
        <source>Kliknij, aby dostać wszystkie bonusy naraz. Zdobywasz go za 19 lub więcej kulek w jednym ruchu.</source>
        <translation>Клацни, щоб отримати всі бонуси одразу. Здобуваєш за 19 і більше кульок одним ходом.</translation>
    </message>
</context>
<context>
    <name>BonusShop</name>
    <message>
        <source>Inne Kolory</source>
        <translation>Інші кольори</translation>
    </message>
    <message>
        <source>Dwa Ruchy</source>
        <translation>Два ходи</translation>
    </message>
    <message>
        <source>Cofnij Ruch</source>
        <translation>Скасувати хід</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Прибрати</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <translation>Стерти</translation>
    </message>
    <message>
        <source>x3</source>
        <translation>x3</translation>
    </message>
    <message>
        <source>OOOO</source>
        <translation>OOOO</translation>
    </message>
    <message>
        <source>Czarna</source>
        <translation>Чорна</translation>
    </message>
    <message>
        <source>Sklep otwarty: kliknij zapalony bonus, aby go kupić, albo pole na planszy, aby strzelić. Kolejne kliknięcie bomby losuje kolor od nowa.</source>
        <translation>Крамниця відкрита: клацни по бонусу, що світиться, щоб купити його, або по клітинці дошки, щоб вистрілити. Ще одне клацання по бомбі знову розігрує колір.</translation>
    </message>
    <message>
        <source>Bomba uzbrojona: kliknij pole na planszy, aby strzelić, albo bombę jeszcze raz, aby otworzyć sklep bonusów.</source>
        <translation>Бомбу зведено: клацни по клітинці дошки, щоб вистрілити, або ще раз по бомбі, щоб відкрити крамницю бонусів.</translation>
    </message>
    <message>
        <source>Gdy bomba jest uzbrojona, losować nie można.</source>
        <translation>Поки бомбу зведено, розіграш неможливий.</translation>
    </message>
    <message>
        <source>Sklep: ten bonus już masz, więc go nie kupisz.</source>
        <translation>Крамниця: цей бонус у тебе вже є, тож купити його не можна.</translation>
    </message>
    <message numerus="yes">
        <source>Sklep: kliknij, aby kupić %1 za %n pkt bomby (masz %2).</source>
        <translation>
            <numerusform>Крамниця: клацни, щоб купити «%1» за %n очко бомби (у тебе: %2).</numerusform>
            <numerusform>Крамниця: клацни, щоб купити «%1» за %n очки бомби (у тебе: %2).</numerusform>
            <numerusform>Крамниця: клацни, щоб купити «%1» за %n очок бомби (у тебе: %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sklep: %1 kosztuje %n pkt bomby, a masz %2.</source>
        <translation>
            <numerusform>Крамниця: «%1» коштує %n очко бомби, а в тебе: %2.</numerusform>
            <numerusform>Крамниця: «%1» коштує %n очки бомби, а в тебе: %2.</numerusform>
            <numerusform>Крамниця: «%1» коштує %n очок бомби, а в тебе: %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EndGame</name>
    <message>
        <source>Zakończyć tę grę i zacząć nową?</source>
        <translation>Закінчити цю гру й почати нову?</translation>
    </message>
    <message>
        <source>Punkty i bonusy tej gry przepadną.</source>
        <translation>Очки й бонуси цієї гри пропадуть.</translation>
    </message>
    <message>
        <source>Nowa gra</source>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>Graj dalej</source>
        <translation>Грати далі</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Black End</source>
        <translation>Black End</translation>
    </message>
    <message>
        <source>END ALL BONUS</source>
        <translation>END ALL BONUS</translation>
    </message>
    <message>
        <source>Inne Kolory</source>
        <translation>Інші кольори</translation>
    </message>
    <message>
        <source>Dwa Ruchy</source>
        <translation>Два ходи</translation>
    </message>
    <message>
        <source>Cofnij Ruch</source>
        <translation>Скасувати хід</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Прибрати</translation>
    </message>
    <message>
        <source>Skasuj x0</source>
        <translation>Стерти x0</translation>
    </message>
    <message>
        <source>Czarna</source>
        <translation>Чорна</translation>
    </message>
    <message>
        <source>Super Bonus !!!</source>
        <translation>Супербонус !!!</translation>
    </message>
    <message>
        <source>RESTART</source>
        <translation>RESTART</translation>
    </message>
    <message>
        <source>Jeszcze jedno losowanie, z najlepszymi szansami</source>
        <translation>Ще один розіграш, з найкращими шансами</translation>
    </message>
    <message>
        <source>Bonus: zmień nadchodzące kolory</source>
        <translation>Бонус: змінити наступні кольори</translation>
    </message>
    <message>
        <source>Bonus: dwa ruchy bez nowych kulek</source>
        <translation>Бонус: два ходи без нових кульок</translation>
    </message>
    <message>
        <source>Bonus: cofnij ostatni ruch</source>
        <translation>Бонус: скасувати останній хід</translation>
    </message>
    <message>
        <source>Bonus: usuń kulki jednego koloru</source>
        <translation>Бонус: прибрати кульки одного кольору</translation>
    </message>
    <message>
        <source>Trzy kasowania dowolnej kulki</source>
        <translation>Три стирання будь-якої кульки</translation>
    </message>
    <message>
        <source>Punkty razy 3 przez 3:00</source>
        <translation>Очки втричі на 3:00</translation>
    </message>
    <message>
        <source>4 kulki wystarczą przez 0:30</source>
        <translation>4 кульок вистачає на 0:30</translation>
    </message>
    <message>
        <source>Czarne kulki jeszcze przez 3:00</source>
        <translation>Чорні кульки ще на 3:00</translation>
    </message>
    <message>
        <source>Wszystkie bonusy przepadły</source>
        <translation>Усі бонуси пропали</translation>
    </message>
    <message>
        <source>Trzy nowe kulki na planszy</source>
        <translation>Три нові кульки на дошці</translation>
    </message>
    <message>
        <source>Koniec gry za 3:00</source>
        <translation>Гра закінчиться за 3:00</translation>
    </message>
    <message>
        <source>Wynik podwojony</source>
        <translation>Результат подвоєно</translation>
    </message>
    <message>
        <source>Wynik o połowę mniejszy</source>
        <translation>Результат зменшено вдвічі</translation>
    </message>
    <message>
        <source>Wynik wyzerowany</source>
        <translation>Результат обнулено</translation>
    </message>
    <message>
        <source>Punkty dla Ciebie</source>
        <translation>Очки тобі</translation>
    </message>
    <message>
        <source>Punkty stracone</source>
        <translation>Очки втрачено</translation>
    </message>
    <message>
        <source>Lista Online niedostępna</source>
        <translation>Список Online недоступний</translation>
    </message>
    <message>
        <source>Koniec czasu!</source>
        <translation>Час минув!</translation>
    </message>
    <message>
        <source>Koniec gry</source>
        <translation>Гру закінчено</translation>
    </message>
    <message>
        <source>Wynik: %1</source>
        <translation>Результат: %1</translation>
    </message>
    <message>
        <source>Nowy rekord!</source>
        <translation>Новий рекорд!</translation>
    </message>
    <message>
        <source>%1. miejsce w tabeli</source>
        <translation>%1-е місце в таблиці</translation>
    </message>
</context>
<context>
    <name>KeyHelpPanel</name>
    <message>
        <source>Klawisze</source>
        <translation>Клавіші</translation>
    </message>
    <message>
        <source>Klawisze: strzałki – ramka na planszy, Spacja/Enter – kliknięcie, Esc – ukryj ramkę, Ctrl+N – nowa gra, Ctrl+Q – zamknij, F11 – pełny ekran, F – FPS</source>
        <translation>Клавіші: стрілки – рамка на дошці, Пробіл/Enter – клацання, Esc – сховати рамку, Ctrl+N – нова гра, Ctrl+Q – вихід, F11 – повний екран, F – FPS</translation>
    </message>
    <message>
        <source>, F1 lub przycisk ? – zasady gry</source>
        <translation>, F1 або кнопка ? – правила гри</translation>
    </message>
    <message>
        <source>ramka na planszy</source>
        <translation>рамка на дошці</translation>
    </message>
    <message>
        <source>Spacja</source>
        <translation>Пробіл</translation>
    </message>
    <message>
        <source>kliknięcie</source>
        <translation>клацання</translation>
    </message>
    <message>
        <source>ukryj ramkę</source>
        <translation>сховати рамку</translation>
    </message>
    <message>
        <source>zasady gry</source>
        <translation>правила гри</translation>
    </message>
    <message>
        <source>nowa gra</source>
        <translation>нова гра</translation>
    </message>
    <message>
        <source>zamknij</source>
        <translation>вихід</translation>
    </message>
    <message>
        <source>pełny ekran</source>
        <translation>повний екран</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Gratulacje!</source>
        <translation>Вітаємо!</translation>
    </message>
    <message>
        <source>Czas</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Liczba osób Online: </source>
        <translation>Гравців онлайн: </translation>
    </message>
    <message>
        <source>Błąd podczas wysyłania wyniku - spróbuj ponownie później</source>
        <translation>Помилка під час надсилання результатів – спробуй ще раз пізніше</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Wyniki Wysłane - Chcesz zobaczyć Top Liste?</source>
        <translation>Результати надіслано – хочеш подивитися Топ-список?</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Aby wysłać Swoje wyniki musisz wpisać się na pierwszym miejscu w swojej grze</source>
        <translation>Щоб надіслати свої результати, треба посісти перше місце у своїй грі</translation>
    </message>
    <message>
        <source>Naciśnij &gt;OK&lt; jeżeli chcesz skasować wszystkie wyniki w grze!!!</source>
        <translation>Натисни &gt;OK&lt;, якщо хочеш стерти всі результати гри!!!</translation>
    </message>
    <message>
        <source>Naciśnij &gt;OK&lt; jeżeli chcesz skasować wyniki w grze o liczbie kulek: </source>
        <translation>Натисни &gt;OK&lt;, якщо хочеш стерти результати гри з такою кількістю кольорів кульок: </translation>
    </message>
</context>
<context>
    <name>PhotoPicker</name>
    <message>
        <source>Zdjęcia PNG i JPEG</source>
        <translation>Зображення PNG і JPEG</translation>
    </message>
</context>
<context>
    <name>PlayerSession</name>
    <message>
        <source>Nie udało się zapisać ustawień gry w pliku:
%1

Gra działa dalej, ale zmiany nie zostaną zapamiętane.</source>
        <translation>Не вдалося зберегти налаштування гри у файл:
%1

Гра триває, але зміни не буде запам’ятано.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać zdjęcia gracza:
%1

Gra działa dalej, ale zdjęcia nie zostaną zapamiętane.</source>
        <translation>Не вдалося зберегти фото гравця:
%1

Гра триває, але фото не буде запам’ятано.</translation>
    </message>
    <message>
        <source>Nie udało się odczytać zdjęcia:
%1

Gra pokazuje domyślny portret; plik zostaje bez zmian.</source>
        <translation>Не вдалося прочитати фото:
%1

Гра показує типовий портрет; файл лишається без змін.</translation>
    </message>
    <message>
        <source>Nie udało się utworzyć folderu danych gry:
%1

Gra działa dalej, ale zdjęcia graczy nie zostaną zapamiętane.</source>
        <translation>Не вдалося створити теку даних гри:
%1

Гра триває, але фото гравців не буде запам’ятано.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać gry w pliku:
%1

Jeśli gra zamknie się teraz, rozgrywka i zmiany ustawień zostaną utracone. Zwolnij plik (na przykład zwolnij miejsce na dysku lub przywróć prawo zapisu) i spróbuj ponownie, albo wróć do gry: zostaje ona w pamięci.</source>
        <translation>Не вдалося зберегти гру у файл:
%1

Якщо гра зараз закриється, поточна партія та зміни налаштувань пропадуть. Звільни файл (наприклад, звільни місце на диску або поверни право запису) і спробуй ще раз або повернися до гри: вона лишається в пам’яті.</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Spróbuj ponownie</source>
        <translation>Спробувати ще раз</translation>
    </message>
    <message>
        <source>Wróć do gry</source>
        <translation>Повернутися до гри</translation>
    </message>
    <message>
        <source>Zamknij bez zapisu</source>
        <translation>Закрити без збереження</translation>
    </message>
    <message>
        <source>Poprzednie uruchomienie gry nie doszło do końca.

Gra ma teraz wbudowany wygląd i kulki. Twój wybór skórki i kulek pozostaje zapisany: wybierz je ponownie w ustawieniach, gdy zechcesz.</source>
        <translation>Минулий запуск гри не дійшов до кінця.

Зараз у гри вбудований вигляд і кульки. Твій вибір скіна й кульок лишається збереженим: обери їх знову в налаштуваннях, коли захочеш.</translation>
    </message>
    <message>
        <source>Obejrzyj tę grę w przeglądarce</source>
        <translation>Переглянути цю гру в браузері</translation>
    </message>
    <message>
        <source>Otwiera w przeglądarce powtórkę tego wyniku, sprawdzoną przez serwer wyników.</source>
        <translation>Відкриває в браузері запис цього результату, перевірений сервером рекордів.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Gość</source>
        <translation>Гість</translation>
    </message>
    <message>
        <source>Gracz%1</source>
        <translation>Гравець%1</translation>
    </message>
</context>
<context>
    <name>SingleGame</name>
    <message>
        <source>Nie udało się założyć blokady gier zapisanych w folderze:
%1
(%2)

Gra działa, ale drugie uruchomienie gry nie zostanie zauważone.</source>
        <translation>Не вдалося заблокувати збережені ігри в теці:
%1
(%2)

Гра працює, але другий запуск гри не буде помічено.</translation>
    </message>
    <message>
        <source>Gry zapisane w folderze:
%1
są zajęte przez grę, która nie odpowiada na tym komputerze (może działa na innym komputerze).

Gra działa mimo to; gra zamknięta jako ostatnia zapisze swoją rozgrywkę.</source>
        <translation>Збережені ігри в теці:
%1
зайняті грою, яка не відповідає на цьому комп’ютері (можливо, вона працює на іншому комп’ютері).

Гра все одно працює; гра, закрита останньою, збереже свою партію.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Gram od nowa !</source>
        <translation>Граю знову!</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Teraz Ty zagraj</source>
        <translation>Тепер грай ти</translation>
    </message>
    <message>
        <source>Zmień Gracza</source>
        <translation>Змінити гравця</translation>
    </message>
    <message>
        <source>Schowaj się bo idzie szef !</source>
        <translation>Ховайся, іде начальник!</translation>
    </message>
    <message>
        <source>Schowaj</source>
        <translation>Сховати</translation>
    </message>
    <message>
        <source>Obraz na całym ekranie</source>
        <translation>Повний екран</translation>
    </message>
    <message>
        <source>Wyłącz gre :-(</source>
        <translation>Вийти з гри :-(</translation>
    </message>
    <message>
        <source>Zasady gry (F1)</source>
        <translation>Правила гри (F1)</translation>
    </message>
    <message>
        <source>Zmień ustawienia gry</source>
        <translation>Змінити налаштування гри</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Zmień nadchodzące kolory!</source>
        <translation>Зміни наступні кольори!</translation>
    </message>
    <message>
        <source>Wykonaj dwa ruchy!</source>
        <translation>Зроби два ходи!</translation>
    </message>
    <message>
        <source>Cofnij ostatni ruch</source>
        <translation>Скасуй останній хід</translation>
    </message>
    <message>
        <source>Usuń wszystkie kulki <byte value="xd"/>
o podanym kolorze z planszy!</source>
        <translation>Прибери всі кульки </translation>
    </message>
    <message>
        <source>Skasuj jedną dowolną kulkę</source>
        <translation>Зітри будь-яку одну кульку</translation>
    </message>
    <message>
        <source>Wszystkie zdobywane punkty mnożone przez 3!</source>
        <translation>Усі зароблені очки множаться на 3!</translation>
    </message>
    <message>
        <source>4 kulki wystarczą do zniknięcia</source>
        <translation>Вистачить 4 кульок, щоб зникнути</translation>
    </message>
    <message>
        <source>Kulka &quot;czarna&quot; zastępuje<byte value="xd"/>
dowolną kulkę</source>
        <translation>«Чорна» кулька замінює</translation>
    </message>
    <message>
        <source>Punkty: %1</source>
        <translation>Очки: %1</translation>
    </message>
    <message>
        <source>Następna kulka %1: %2</source>
        <translation>Наступна кулька %1: %2</translation>
    </message>
    <message>
        <source>Bonus losowy: %1</source>
        <translation>Випадковий бонус: %1</translation>
    </message>
    <message>
        <source>Bomba, punkty bomby: %1</source>
        <translation>Бомба, очки бомби: %1</translation>
    </message>
    <message>
        <source>Kolor do usunięcia: %1</source>
        <translation>Колір для вилучення: %1</translation>
    </message>
    <message>
        <source>Kolor bomby: %1</source>
        <translation>Колір бомби: %1</translation>
    </message>
    <message>
        <source>Wyniki online</source>
        <translation>Результати онлайн</translation>
    </message>
    <message>
        <source>Wyniki wszystkich graczy</source>
        <translation>Результати всіх гравців</translation>
    </message>
    <message>
        <source>Wyniki gracza %1</source>
        <translation>Результати гравця %1</translation>
    </message>
    <message>
        <source>Lista wyników</source>
        <translation>Список результатів</translation>
    </message>
    <message>
        <source>Koniec gry, wynik: %1.</source>
        <translation>Гру закінчено, результат: %1.</translation>
    </message>
    <message>
        <source>Nowy najlepszy wynik!</source>
        <translation>Новий найкращий результат!</translation>
    </message>
    <message>
        <source>Wynik w tabeli.</source>
        <translation>Результат потрапив до таблиці.</translation>
    </message>
    <message>
        <source>Punkty: +%1</source>
        <translation>Очки: +%1</translation>
    </message>
    <message>
        <source>Bonus losowy:<byte value="xd"/>
? małe szanse na dobry bonus<byte value="xd"/>
?? szanse 50/50<byte value="xd"/>
??? duże szanse na dobry bonus!</source>
        <translation>Випадковий бонус:</translation>
    </message>
    <message>
        <source>Kasuj po bokach, w górze i w dół<byte value="xd"/>
wylosowany kolor!</source>
        <translation>Стирає випалий колір по боках,</translation>
    </message>
    <message>
        <source>Wszystkie bonusy!</source>
        <translation>Усі бонуси!</translation>
    </message>
    <message>
        <source>Poziom normalny (7 kolorów kulek, bonusy)</source>
        <translation>Звичайний рівень (7 кольорів кульок, бонуси)</translation>
    </message>
    <message>
        <source>Poziom treningowy (5 kolorów kulek, gra 10 minut)</source>
        <translation>Тренування (5 кольорів кульок, гра на 10 хвилин)</translation>
    </message>
    <message>
        <source>Poziom dla dzieci (3 kolory kulek, brak bonusów)</source>
        <translation>Дитячий рівень (3 кольори кульок, без бонусів)</translation>
    </message>
    <message>
        <source>Zegar: %1</source>
        <translation>Годинник: %1</translation>
    </message>
    <message>
        <source>Na poziomie dla dzieci nie ma bonusów.

Układaj linie z pięciu kulek tego samego koloru!</source>
        <translation>На дитячому рівні бонусів немає.

Складай лінії з п’яти кульок одного кольору!</translation>
    </message>
</context>
<context>
    <name>TFormInfo</name>
    <message>
        <source>Marblix – Informacje</source>
        <translation>Marblix – Про гру</translation>
    </message>
    <message>
        <source>Strona domowa gry</source>
        <translation>Домашня сторінка гри</translation>
    </message>
    <message>
        <source>Otwiera stronę gry w przeglądarce</source>
        <translation>Відкриває сторінку гри в браузері</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>TFormRules</name>
    <message>
        <source>Jak wykonać ruch</source>
        <translation>Як зробити хід</translation>
    </message>
    <message>
        <source>Wybór zmienisz, klikając inną kulkę. Ruch, który nie ułożył żadnej linii, sprowadza nowe kulki: trzy kulki z podglądu spadają na losowe wolne pola.</source>
        <translation>Вибір змінюєш клацанням по іншій кульці. Хід, який не склав жодної лінії, приносить нові кульки: три кульки з підказки падають на випадкові вільні клітинки.</translation>
    </message>
    <message>
        <source>Linie i punkty</source>
        <translation>Лінії та очки</translation>
    </message>
    <message>
        <source>Pięć lub więcej kulek jednego koloru w rzędzie, w kolumnie albo na ukos znika z planszy, gdy linię ułoży przesunięta kulka. Każda kulka linii jest warta 2 punkty: pięć kulek daje 10 punktów, sześć – 12.</source>
        <translation>П’ять або більше кульок одного кольору в ряд, у стовпчик або по діагоналі зникають з дошки, коли лінію завершує пересунута кулька. Кожна кулька лінії коштує 2 очки: п’ять кульок дають 10 очок, шість – 12.</translation>
    </message>
    <message>
        <source>Jeśli przesunięta kulka ułoży kilka linii naraz, liczą się kulki wszystkich tych linii, a sama przesunięta kulka raz w każdej z nich. Ruch, który ułożył linię, nie sprowadza nowych kulek.</source>
        <translation>Якщо пересунута кулька завершує одразу кілька ліній, рахуються кульки всіх цих ліній, а сама пересунута кулька – по разу в кожній. Хід, що склав лінію, не приносить нових кульок.</translation>
    </message>
    <message>
        <source>Linia ułożona przez spadające kulki też znika (i może dać bonus), ale nie daje punktów.</source>
        <translation>Лінія, складена падаючими кульками, теж зникає (і може дати бонус), але очок не дає.</translation>
    </message>
    <message>
        <source>Czarna kulka pasuje do każdego koloru: przedłuża linie wszystkich kolorów i sama zostaje na planszy, gdy linia znika.</source>
        <translation>Чорна кулька пасує до будь-якого кольору: вона подовжує лінії всіх кольорів і сама лишається на дошці, коли лінія зникає.</translation>
    </message>
    <message>
        <source>Podgląd</source>
        <translation>Підказка</translation>
    </message>
    <message>
        <source>Podgląd pokazuje trzy kulki, które spadną po następnym ruchu bez linii. Ich kolory znasz z góry, miejsca na planszy są losowe. Gdy zostają mniej niż trzy wolne pola, podgląd pokazuje tylko tyle kulek, ile się zmieści.</source>
        <translation>Підказка показує три кульки, які впадуть після твого наступного ходу без лінії. Їхні кольори відомі заздалегідь, місця на дошці випадкові. Коли вільних клітинок менше трьох, підказка показує лише стільки кульок, скільки вміститься.</translation>
    </message>
    <message>
        <source>Bonusy</source>
        <translation>Бонуси</translation>
    </message>
    <message>
        <source>Bonusy zdobywasz, usuwając jednym ruchem wiele kulek naraz (liczą się kulki wszystkich linii razem). Zdobyty bonus zapala swój przycisk w panelu bonusów; kliknij przycisk, aby go użyć. Na poziomie dla dzieci bonusów nie ma.</source>
        <translation>Бонуси даються за те, що ти прибираєш одним ходом багато кульок одразу (кульки всіх ліній рахуються разом). Здобутий бонус запалює свою кнопку на панелі бонусів; клацни по кнопці, щоб ним скористатися. На дитячому рівні бонусів немає.</translation>
    </message>
    <message>
        <source>Ile kulek – jaki bonus:</source>
        <translation>Скільки кульок – який бонус:</translation>
    </message>
    <message>
        <source>5 – nic; 6 – Losowy; 7 – Inne Kolory; 8 – Dwa Ruchy; 9 – Cofnij Ruch; 10 – Usuń; 11 – Skasuj; 12 – x3; 13 – OOOO; 14 – Czarna; 15 – Losowy, Inne Kolory i Czarna; 16 – do tego Dwa Ruchy, Cofnij Ruch i Usuń; 17 – do tego Skasuj; 18 – do tego x3; 19 i więcej – sam Super Bonus.</source>
        <translation>5 – нічого; 6 – Випадковий; 7 – Інші кольори; 8 – Два ходи; 9 – Скасувати хід; 10 – Прибрати; 11 – Стерти; 12 – x3; 13 – OOOO; 14 – Чорна; 15 – Випадковий, Інші кольори й Чорна; 16 – плюс Два ходи, Скасувати хід і Прибрати; 17 – плюс Стерти; 18 – плюс x3; 19 і більше – лише Супербонус.</translation>
    </message>
    <message>
        <source>Losowy (?)</source>
        <translation>Випадковий (?)</translation>
    </message>
    <message>
        <source>losowanie. Kliknięcie kosztuje 3 punkty bomby (albo tyle, ile ich zostało) i losuje jeden wynik: dobry (bonus, punkty, dodatkowe ??? albo wyczyszczone kolumny lub rzędy) albo zły (utrata punktów, koniec wszystkich bonusów, dodatkowe kulki, zapełnienie planszy, nowa gra albo zegar, który po 3 minutach kończy grę, jeśli następne losowanie go nie zatrzyma).</source>
        <translation>розіграш. Клацання коштує 3 очки бомби (або скільки їх лишилося) і розігрує один наслідок: добрий (бонус, очки, ще один ??? або очищені стовпчики чи ряди) або поганий (втрата очок, кінець усіх бонусів, зайві кульки, заповнена дошка, нова гра або годинник, який через 3 хвилини закінчує гру, якщо наступний розіграш його не зупинить).</translation>
    </message>
    <message>
        <source>Szanse rosną z liczbą znaków zapytania: „?” daje dobry wynik mniej więcej raz na pięć losowań, „??” prawie co drugi raz, „???” cztery razy na pięć. Bonus Losowy zdobyty linią, gdy już go masz, dodaje znak zapytania (najwyżej trzy) i 1 punkt bomby. Gdy bomba jest uzbrojona, losować nie można.</source>
        <translation>Шанси зростають із кількістю знаків питання: «?» дає добрий наслідок приблизно в одному розіграші з п’яти, «??» майже через раз, «???» у чотирьох із п’яти. Випадковий бонус, здобутий лінією, коли він у тебе вже є, додає знак питання (не більше трьох) і 1 очко бомби. Поки бомбу зведено, розіграш неможливий.</translation>
    </message>
    <message>
        <source>Inne Kolory</source>
        <translation>Інші кольори</translation>
    </message>
    <message>
        <source>losuje nowe kulki podglądu. Żadna kulka nie spada i ruch nie mija.</source>
        <translation>розігрує нові кульки підказки. Жодна кулька не падає, і хід не минає.</translation>
    </message>
    <message>
        <source>Dwa Ruchy</source>
        <translation>Два ходи</translation>
    </message>
    <message>
        <source>dwa następne zrzuty kulek nie następują: masz dwa ruchy bez nowych kulek.</source>
        <translation>два наступні падіння кульок не відбуваються: у тебе два ходи без нових кульок.</translation>
    </message>
    <message>
        <source>Cofnij Ruch</source>
        <translation>Скасувати хід</translation>
    </message>
    <message>
        <source>cofa ostatni ruch: plansza, podgląd, punkty i bonusy wracają do stanu sprzed niego. Bomba traci przy tym wszystkie punkty, a Losowy wraca do jednego „?”. Cofnąć można tylko jeden ruch.</source>
        <translation>скасовує останній хід: дошка, підказка, очки й бонуси повертаються до того, що було перед ним. Бомба при цьому втрачає всі очки, а Випадковий повертається до одного «?». Скасувати можна лише один хід.</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Прибрати</translation>
    </message>
    <message>
        <source>usuwa z planszy wszystkie kulki koloru pokazanego obok przycisku. Każda daje 10 punktów (x3 i OOOO je mnożą).</source>
        <translation>прибирає з дошки всі кульки кольору, показаного поруч із кнопкою. Кожна дає 10 очок (x3 і OOOO їх множать).</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <translation>Стерти</translation>
    </message>
    <message>
        <source>daje 3 kasowania (ich liczba stoi obok przycisku). Kliknij przycisk, a potem dowolną kulkę, także czarną: znika bez punktów i bez nowych kulek. Działa, gdy na planszy są co najmniej dwie kulki; kliknięcie pustego pola nic nie zabiera.</source>
        <translation>дає 3 стирання (їхня кількість стоїть поруч із кнопкою). Клацни по кнопці, а потім по будь-якій кульці, навіть чорній: вона зникає без очок і без нових кульок. Працює, коли на дошці щонайменше дві кульки; клацання по порожній клітинці нічого не витрачає.</translation>
    </message>
    <message>
        <source>x3</source>
        <translation>x3</translation>
    </message>
    <message>
        <source>przez 3 minuty wszystkie punkty za linie i za Usuń są mnożone przez 3. Pozostały czas widać obok przycisku.</source>
        <translation>протягом 3 хвилин усі очки за лінії та за «Прибрати» множаться на 3. Час, що лишився, видно поруч із кнопкою.</translation>
    </message>
    <message>
        <source>OOOO</source>
        <translation>OOOO</translation>
    </message>
    <message>
        <source>przez 30 sekund znikają już linie z czterech kulek, a punkty za linie i za Usuń są mnożone przez 2 (razem z x3 – przez 6).</source>
        <translation>протягом 30 секунд зникають уже лінії з чотирьох кульок, а очки за лінії та за «Прибрати» множаться на 2 (разом з x3 – на 6).</translation>
    </message>
    <message>
        <source>Czarna</source>
        <translation>Чорна</translation>
    </message>
    <message>
        <source>pierwsza i trzecia kulka podglądu stają się czarne i spadną po następnym ruchu bez linii. Czarna kulka nie stanie obok innej czarnej (także na ukos); taki ruch jest odrzucany. Po 3 minutach czarne kulki znikają bez punktów.</source>
        <translation>перша й третя кульки підказки стають чорними й падають після твого наступного ходу без лінії. Чорна кулька ніколи не стає поруч з іншою чорною (навіть по діагоналі); такий хід відхиляється. Через 3 хвилини чорні кульки зникають без очок.</translation>
    </message>
    <message>
        <source>Przyciski x3, OOOO i Czarna pokazują tylko, że bonus działa; ich kliknięcie nic nie robi (poza sklepem).</source>
        <translation>Кнопки x3, OOOO і Чорна лише показують, що бонус діє; клацання по них нічого не робить (крім крамниці).</translation>
    </message>
    <message>
        <source>Super Bonus</source>
        <translation>Супербонус</translation>
    </message>
    <message>
        <source>daje naraz wszystko: 9 punktów bomby, „???”, Inne Kolory, Dwa Ruchy, Cofnij Ruch, x3, Skasuj, OOOO, Usuń i Czarną.</source>
        <translation>дає все одразу: 9 очок бомби, «???», Інші кольори, Два ходи, Скасувати хід, x3, Стерти, OOOO, Прибрати й Чорну.</translation>
    </message>
    <message>
        <source>Bomba i sklep</source>
        <translation>Бомба та крамниця</translation>
    </message>
    <message>
        <source>Liczba przy bombie to punkty bomby. Dostajesz je, gdy linia da Ci Bonus Losowy, który już masz (1 punkt), a Super Bonus ustawia je na 9. Wydajesz je na losowania (3 punkty), na wystrzały i w sklepie.</source>
        <translation>Число біля бомби – це очки бомби. Ти отримуєш їх, коли лінія дає тобі Випадковий бонус, який у тебе вже є (1 очко), а Супербонус ставить їх на 9. Витрачаєш їх на розіграші (3 очки), на постріли й у крамниці.</translation>
    </message>
    <message>
        <source>Uzbrojenie:</source>
        <translation>Зведення:</translation>
    </message>
    <message>
        <source>pierwsze kliknięcie bomby kosztuje 1 punkt i losuje kolor spośród kulek na planszy (widać go obok bomby). Z ostatnim punktem bomba uzbraja się za darmo, z kolorem poprzedniego losowania.</source>
        <translation>перше клацання по бомбі коштує 1 очко й розігрує колір серед кульок на дошці (його видно поруч із бомбою). З останнім очком бомба зводиться безплатно, з кольором попереднього розіграшу.</translation>
    </message>
    <message>
        <source>Wystrzał:</source>
        <translation>Постріл:</translation>
    </message>
    <message>
        <source>kliknij pole na planszy. Bomba usuwa kulki wylosowanego koloru w tym polu i dalej, krok po kroku, w prawo, w lewo, w górę i w dół; inne kulki przeskakuje. Każdy krok kosztuje 1 punkt bomby i daje 10 punktów. Kroków jest tyle, ile punktów, ale najwyżej od 4 (środek planszy) do 8, zależnie od pola. Wystrzał zabiera też Bonus Losowy.</source>
        <translation>клацни по клітинці дошки. Бомба прибирає кульки випалого кольору в цій клітинці й далі, крок за кроком, праворуч, ліворуч, угору й униз; інші кульки вона перестрибує. Кожен крок коштує 1 очко бомби й дає 10 очок. Кроків стільки, скільки очок, але не більше ніж від 4 (центр дошки) до 8, залежно від клітинки. Постріл також забирає Випадковий бонус.</translation>
    </message>
    <message>
        <source>Sklep:</source>
        <translation>Крамниця:</translation>
    </message>
    <message>
        <source>drugie kliknięcie uzbrojonej bomby losuje kolor od nowa (za darmo) i otwiera sklep: zapalają się przyciski bonusów, których nie masz, a na które starczy punktów, i kursor nad planszą zmienia się w strzałki. Kliknięcie takiego przycisku kupuje bonus, zamyka sklep i rozbraja bombę; podpowiedź przycisku podaje cenę. Kliknięcie planszy przy otwartym sklepie jest wystrzałem.</source>
        <translation>друге клацання по зведеній бомбі знову розігрує колір (безплатно) й відкриває крамницю: загоряються кнопки бонусів, яких у тебе немає й на які вистачає очок, а вказівник над дошкою перетворюється на стрілки. Клацання по такій кнопці купує бонус, закриває крамницю й розряджає бомбу; підказка кнопки називає ціну. Клацання по дошці при відкритій крамниці – це постріл.</translation>
    </message>
    <message>
        <source>Ceny w punktach bomby:</source>
        <translation>Ціни в очках бомби:</translation>
    </message>
    <message>
        <source>Inne Kolory 10, Dwa Ruchy 11, Cofnij Ruch 12, Usuń 13, Skasuj 14, x3 15, OOOO 16, Czarna 17. Uzbrojenie kosztowało już 1 punkt: aby kupić Inne Kolory, potrzebujesz 11 punktów przed pierwszym kliknięciem. Losowego, bomby i Super Bonusu kupić nie można.</source>
        <translation>Інші кольори 10, Два ходи 11, Скасувати хід 12, Прибрати 13, Стерти 14, x3 15, OOOO 16, Чорна 17. Зведення вже коштувало 1 очко: щоб купити Інші кольори, перед першим клацанням потрібно 11 очок. Випадковий, бомбу й Супербонус купити не можна.</translation>
    </message>
    <message>
        <source>Poziomy i zegar</source>
        <translation>Рівні та годинник</translation>
    </message>
    <message>
        <source>Poziom wybierasz trzema małymi przyciskami poziomu w oknie gry albo w oknie gracza. Wybór poziomu zaczyna nową grę.</source>
        <translation>Рівень обирається трьома маленькими кнопками рівня у вікні гри або у вікні гравця. Вибір рівня починає нову гру.</translation>
    </message>
    <message>
        <source>Normalny:</source>
        <translation>Звичайний:</translation>
    </message>
    <message>
        <source>7 kolorów kulek i wszystkie bonusy.</source>
        <translation>7 кольорів кульок і всі бонуси.</translation>
    </message>
    <message>
        <source>Treningowy:</source>
        <translation>Тренування:</translation>
    </message>
    <message>
        <source>Dla dzieci:</source>
        <translation>Дитячий:</translation>
    </message>
    <message>
        <source>3 kolory kulek, bez bonusów i bez zegara.</source>
        <translation>3 кольори кульок, без бонусів і без годинника.</translation>
    </message>
    <message>
        <source>Na poziomie normalnym zegar włącza tylko losowanie (3 minuty); następne losowanie go zatrzymuje.</source>
        <translation>На звичайному рівні годинник запускає лише розіграш (3 хвилини); наступний розіграш його зупиняє.</translation>
    </message>
    <message>
        <source>Wyniki i lista Online</source>
        <translation>Результати та список Online</translation>
    </message>
    <message>
        <source>Obok planszy jest lista dziesięciu wyników w jednym z trzech widoków, wybieranych przyciskami nad nią. Podświetlony wiersz pokazuje miejsce, które zajmuje teraz Twój wynik.</source>
        <translation>Поруч із дошкою – список із десяти результатів в одному з трьох видів, які обираються кнопками над ним. Підсвічений рядок показує місце, яке зараз посідає твій результат.</translation>
    </message>
    <message>
        <source>Twoje imię:</source>
        <translation>Твоє ім’я:</translation>
    </message>
    <message>
        <source>Twoje dziesięć najlepszych wyników z datą i liczbą kolorów. Każdy z czterech graczy ma własną tabelę i własną zapisaną grę.</source>
        <translation>твої десять найкращих результатів з датою та кількістю кольорів. Кожен із чотирьох гравців має власну таблицю й власну збережену гру.</translation>
    </message>
    <message>
        <source>ALL:</source>
        <translation>ALL:</translation>
    </message>
    <message>
        <source>dziesięć najlepszych wyników wszystkich graczy tego komputera.</source>
        <translation>десять найкращих результатів усіх гравців цього комп’ютера.</translation>
    </message>
    <message>
        <source>Online:</source>
        <translation>Online:</translation>
    </message>
    <message>
        <source>dziesięć wierszy światowej listy na Twoim poziomie wokół miejsca Twojego wyniku, z flagami krajów, a pod listą liczba graczy online. Gdy serwer nie odpowiada, lista pokazuje widok ALL.</source>
        <translation>десять рядків світового списку на твоєму рівні навколо місця твого результату, з прапорами країн, а під списком – кількість гравців онлайн. Коли сервер не відповідає, список показує вид ALL.</translation>
    </message>
    <message>
        <source>Gdy gra się kończy (także nowa gra zaczęta przyciskiem), wynik lepszy od któregoś z Twoich dziesięciu trafia do Twojej tabeli. Tabele wyczyścisz w ustawieniach, całe albo dla jednej liczby kolorów.</source>
        <translation>Коли гра закінчується (зокрема новою грою, розпочатою кнопкою), результат, кращий за будь-який із твоїх десяти, потрапляє до твоєї таблиці. Таблиці можна очистити в налаштуваннях, цілком або для однієї кількості кольорів.</translation>
    </message>
    <message>
        <source>Kliknięcie listy otwiera w przeglądarce światową listę dla Twojego kraju i poziomu. Przycisk wysyłania w ustawieniach wysyła na nią Twoje najlepsze wyniki: pierwsze miejsca Twojej tabeli, po jednym na poziom.</source>
        <translation>Клацання по списку відкриває в браузері світовий список для твоєї країни й рівня. Кнопка надсилання в налаштуваннях надсилає туди твої найкращі результати: перші місця твоєї таблиці, по одному на рівень.</translation>
    </message>
    <message>
        <source>Klawisze</source>
        <translation>Клавіші</translation>
    </message>
    <message>
        <source>Strzałki</source>
        <translation>Стрілки</translation>
    </message>
    <message>
        <source>pokazują i przesuwają ramkę na planszy.</source>
        <translation>показують і рухають рамку на дошці.</translation>
    </message>
    <message>
        <source>Spacja, Enter</source>
        <translation>Пробіл, Enter</translation>
    </message>
    <message>
        <source>klikają pole w ramce.</source>
        <translation>клацають по клітинці в рамці.</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>ukrywa ramkę; w tym oknie zamyka okno.</source>
        <translation>ховає рамку; у цьому вікні закриває вікно.</translation>
    </message>
    <message>
        <source>F1, przycisk ?</source>
        <translation>F1, кнопка ?</translation>
    </message>
    <message>
        <source>otwierają to okno z zasadami.</source>
        <translation>відкривають це вікно з правилами.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>zaczyna nową grę.</source>
        <translation>починає нову гру.</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>zamyka grę.</source>
        <translation>закриває гру.</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>włącza i wyłącza pełny ekran.</source>
        <translation>вмикає й вимикає повний екран.</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>pokazuje liczbę klatek na sekundę.</source>
        <translation>показує кількість кадрів за секунду.</translation>
    </message>
    <message>
        <source>Marblix – Zasady gry</source>
        <translation>Marblix – Правила гри</translation>
    </message>
    <message>
        <source>Zasady gry</source>
        <translation>Правила гри</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Plansza ma 9 × 9 pól. Kliknij kulkę, aby ją wybrać (zacznie się kołysać), a potem kliknij puste pole. Kulka przejdzie tam, jeśli prowadzi do niego wolna droga: w górę, w dół, w lewo lub w prawo, nigdy na ukos i nigdy przez inne kulki. Gdy drogi nie ma, usłyszysz sygnał błędu i zobaczysz czerwony znak na polu i na kulce, a kulka zostaje na miejscu i nadal jest wybrana. Bardzo długie, kręte drogi gra czasem odrzuca.</source>
        <translation>На дошці 9 × 9 клітинок. Клацни по кульці, щоб вибрати її (вона почне погойдуватися), а потім по порожній клітинці. Кулька перейде туди, якщо до неї веде вільний шлях: угору, униз, ліворуч або праворуч, ніколи по діагоналі й ніколи крізь інші кульки. Якщо шляху немає, пролунає сигнал помилки й на клітинці та кульці з’явиться червоний знак; кулька лишиться на місці й буде далі вибрана. Дуже довгі звивисті шляхи гра інколи відхиляє.</translation>
    </message>
    <message>
        <source>Gra kończy się, gdy na planszy nie zostaje żadne wolne pole. Pełna plansza zostaje wtedy chwilę z wynikiem i jego miejscem w tabeli; kliknięcie, klawisz albo cztery sekundy zaczynają nową grę. Nową grę zaczyna też przycisk Restart (Ctrl+N); gdy gra ma punkty albo bonusy, najpierw pyta, czy ją zakończyć.</source>
        <translation>Гра закінчується, коли на дошці не лишається жодної вільної клітинки. Повна дошка тоді лишається на мить із твоїм результатом і його місцем у таблиці; клацання, клавіша або чотири секунди починають нову гру. Нову гру починає й кнопка Restart (Ctrl+N); якщо в грі є очки чи бонуси, вона спершу питає, чи закінчити її.</translation>
    </message>
    <message>
        <source>5 kolorów kulek i bonusy, a gra trwa 10 minut. Zegar w lewym górnym rogu okna odlicza czas (stoi, gdy czytasz zasady), przez ostatnie 10 sekund pika, a gdy czas minie, gra się kończy. Losowania tu nie ma: kliknięcie przycisku Losowy zabiera 3 punkty bomby i nic nie daje, a Bonus Losowy zdobyty linią dodaje tylko punkt bomby.</source>
        <translation>5 кольорів кульок і бонуси, а гра триває 10 хвилин. Годинник у лівому верхньому куті вікна відлічує час назад (стоїть, поки ти читаєш правила), останні 10 секунд пищить, а коли час мине, гра закінчується. Розіграшів тут немає: клацання по кнопці Випадковий забирає 3 очки бомби й нічого не дає, а Випадковий бонус, здобутий лінією, додає лише очко бомби.</translation>
    </message>
</context>
<context>
    <name>TFormUser</name>
    <message>
        <source>Wybierz Gracza</source>
        <translation>Обери гравця</translation>
    </message>
    <message>
        <source>Włączaj! już chce grać!</source>
        <translation>Вмикай! Хочу грати!</translation>
    </message>
    <message>
        <source>Imię gracza</source>
        <translation>Ім’я гравця</translation>
    </message>
    <message>
        <source>Rok urodzenia</source>
        <translation>Рік народження</translation>
    </message>
    <message>
        <source>Kraj</source>
        <translation>Країна</translation>
    </message>
    <message>
        <source>Zdjęcie gracza</source>
        <translation>Фото гравця</translation>
    </message>
    <message>
        <source>Kliknij, aby wybrać inne zdjęcie</source>
        <translation>Клацни, щоб вибрати інше фото</translation>
    </message>
    <message>
        <source>Graj</source>
        <translation>Грати</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Zamknij i graj</source>
        <translation>Закрити й грати</translation>
    </message>
    <message>
        <source>Poziom normalny (7 kolorów kulek, bonusy)</source>
        <translation>Звичайний рівень (7 кольорів кульок, бонуси)</translation>
    </message>
    <message>
        <source>Poziom treningowy (5 kolorów kulek, gra 10 minut)</source>
        <translation>Тренування (5 кольорів кульок, гра на 10 хвилин)</translation>
    </message>
    <message>
        <source>Poziom dla dzieci (3 kolory kulek, brak bonusów)</source>
        <translation>Дитячий рівень (3 кольори кульок, без бонусів)</translation>
    </message>
</context>
<context>
    <name>TFrmSet</name>
    <message>
        <source>Język:</source>
        <translation>Мова:</translation>
    </message>
    <message>
        <source>Język gry</source>
        <translation>Мова гри</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системна</translation>
    </message>
    <message>
        <source>Marblix – Ustawienia</source>
        <translation>Marblix – Налаштування</translation>
    </message>
    <message>
        <source>Szybkość kulek</source>
        <translation>Швидкість кульок</translation>
    </message>
    <message>
        <source>Wybierz kulki</source>
        <translation>Обери кульки</translation>
    </message>
    <message>
        <source>Wybierz skórkę</source>
        <translation>Обери скін</translation>
    </message>
    <message>
        <source>WBUDOWANE</source>
        <translation>ВБУДОВАНІ</translation>
    </message>
    <message>
        <source>Dźwięk włączony / wyłączony</source>
        <translation>Звук увімк. / вимк.</translation>
    </message>
    <message>
        <source>Włącz, jeśli znikające kulki migają</source>
        <translation>Увімкни, якщо кульки, що зникають, мерехтять</translation>
    </message>
    <message>
        <source>Problem z Grafiką!</source>
        <translation>Проблема з графікою!</translation>
    </message>
    <message>
        <source>Kasuj wyniki gry na 7 kolorów kulek</source>
        <translation>Стерти результати гри із 7 кольорами кульок</translation>
    </message>
    <message>
        <source>Kasuj wyniki gry na 5 kolorów kulek</source>
        <translation>Стерти результати гри з 5 кольорами кульок</translation>
    </message>
    <message>
        <source>Kasuj wyniki gry na 3 kolory kulek</source>
        <translation>Стерти результати гри з 3 кольорами кульок</translation>
    </message>
    <message>
        <source>Kasuj wszystkie wyniki</source>
        <translation>Стерти всі результати</translation>
    </message>
    <message>
        <source>Wyślij swoje najlepsze wyniki</source>
        <translation>Надішли свої найкращі результати</translation>
    </message>
    <message>
        <source>Wyślij moje wyniki na Top Liste Internetową!</source>
        <translation>Надіслати мої результати до інтернет-Топ-списку!</translation>
    </message>
    <message>
        <source>O grze Marblix</source>
        <translation>Про гру Marblix</translation>
    </message>
    <message>
        <source>Schowaj się bo idzie szef !</source>
        <translation>Ховайся, іде начальник!</translation>
    </message>
    <message>
        <source>Gotowe - wracam do gry</source>
        <translation>Готово – повертаюся до гри</translation>
    </message>
    <message>
        <source>Skórka &quot;%1&quot;, wiersz %2:
%3</source>
        <translation>Скін «%1», рядок %2:
%3</translation>
    </message>
    <message>
        <source>Kulki</source>
        <translation>Кульки</translation>
    </message>
    <message>
        <source>Skórka</source>
        <translation>Скін</translation>
    </message>
    <message>
        <source>Szybkość kulek: %1</source>
        <translation>Швидкість кульок: %1</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <translation>Стерти</translation>
    </message>
    <message>
        <source>Nie kasuj</source>
        <translation>Не стирати</translation>
    </message>
    <message>
        <source>Skasować wyniki gracza %1 z poziomu normalnego (7 kolorów kulek)?</source>
        <translation>Стерти результати гравця %1 на звичайному рівні (7 кольорів кульок)?</translation>
    </message>
    <message>
        <source>Skasować wyniki gracza %1 z poziomu treningowego (5 kolorów kulek)?</source>
        <translation>Стерти результати гравця %1 у тренуванні (5 кольорів кульок)?</translation>
    </message>
    <message>
        <source>Skasować wyniki gracza %1 z poziomu dla dzieci (3 kolory kulek)?</source>
        <translation>Стерти результати гравця %1 на дитячому рівні (3 кольори кульок)?</translation>
    </message>
    <message>
        <source>Skasować wszystkie wyniki gracza %1?</source>
        <translation>Стерти всі результати гравця %1?</translation>
    </message>
    <message>
        <source>Zniknie cała jego tabela dziesięciu najlepszych wyników, ze wszystkich poziomów. Tego nie da się cofnąć.</source>
        <translation>Зникне вся його таблиця десяти найкращих результатів, з усіх рівнів. Цього не можна скасувати.</translation>
    </message>
    <message>
        <source>Wyniki z pozostałych poziomów zostają. Tego nie da się cofnąć.</source>
        <translation>Результати інших рівнів лишаться. Цього не можна скасувати.</translation>
    </message>
</context>
</TS>
