<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="pl_PL">
<context>
    <name>Board</name>
    <message>
        <source>puste pole</source>
        <translation>пустая клетка</translation>
    </message>
    <message>
        <source>czerwona kulka</source>
        <translation>красный шарик</translation>
    </message>
    <message>
        <source>zielona kulka</source>
        <translation>зелёный шарик</translation>
    </message>
    <message>
        <source>niebieska kulka</source>
        <translation>синий шарик</translation>
    </message>
    <message>
        <source>żółta kulka</source>
        <translation>жёлтый шарик</translation>
    </message>
    <message>
        <source>fioletowa kulka</source>
        <translation>фиолетовый шарик</translation>
    </message>
    <message>
        <source>turkusowa kulka</source>
        <translation>бирюзовый шарик</translation>
    </message>
    <message>
        <source>biała kulka</source>
        <translation>белый шарик</translation>
    </message>
    <message>
        <source>czarna kulka</source>
        <translation>чёрный шарик</translation>
    </message>
    <message>
        <source>Plansza %1 × %2</source>
        <translation>Доска %1 × %2</translation>
    </message>
    <message>
        <source>kolumna %1</source>
        <translation>столбец %1</translation>
    </message>
    <message>
        <source>wiersz %1</source>
        <translation>строка %1</translation>
    </message>
    <message>
        <source>wiersz %1, kolumna %2, %3</source>
        <translation>строка %1, столбец %2, %3</translation>
    </message>
    <message>
        <source>, zaznaczona</source>
        <translation>, выбран</translation>
    </message>
</context>
<context>
    <name>BonusHelp</name>
    <message>
        <source>W grze treningowej nie ma losowania: kliknięcie tylko zabiera 3 pkt bomby. Linia, która dałaby ten bonus, dodaje punkt bomby.</source>
        <translation>В тренировке розыгрыша нет: щелчок только забирает 3 очка бомбы. Линия, которая дала бы этот бонус, добавляет очко бомбы.</translation>
    </message>
    <message>
        <source>Kliknij, aby losować (3 pkt bomby, jeśli je masz): dobry albo zły los. Zdobywasz go za 6 kulek w jednym ruchu albo za 15 do 18; zdobyty ponownie dodaje &quot;?&quot; i punkt bomby.</source>
        <translation>Щёлкни, чтобы разыграть (3 очка бомбы, если они есть): удача или неудача. Даётся за 6 шариков одним ходом или за 15–18; полученный снова, добавляет «?» и очко бомбы.</translation>
    </message>
    <message>
        <source>Kliknij, aby uzbroić bombę (1 pkt), potem pole na planszy, aby strzelić; drugie kliknięcie bomby otwiera sklep bonusów. Punkty bomby dostajesz, gdy linia da Ci bonus losowy, który już masz; Super Bonus daje 9.</source>
        <translation>Щёлкни, чтобы взвести бомбу (1 очко), затем по клетке доски, чтобы выстрелить; второй щелчок по бомбе открывает магазин бонусов. Очки бомбы даются, когда линия приносит Случайный бонус, который у тебя уже есть; Супербонус даёт 9.</translation>
    </message>
    <message>
        <source>Kliknij, a kulki z podglądu zostaną wylosowane od nowa. Zdobywasz go za 7 kulek w jednym ruchu albo za 15 do 18.</source>
        <translation>Щёлкни, и шарики подсказки разыграются заново. Даётся за 7 шариков одним ходом или за 15–18.</translation>
    </message>
    <message>
        <source>Kliknij, a po dwóch następnych ruchach nie spadną nowe kulki. Zdobywasz go za 8 kulek w jednym ruchu albo za 16 do 18.</source>
        <translation>Щёлкни, и после двух следующих ходов новые шарики не упадут. Даётся за 8 шариков одним ходом или за 16–18.</translation>
    </message>
    <message>
        <source>Kliknij, aby cofnąć ostatni ruch. Zdobywasz go za 9 kulek w jednym ruchu albo za 16 do 18.</source>
        <translation>Щёлкни, чтобы отменить последний ход. Даётся за 9 шариков одним ходом или за 16–18.</translation>
    </message>
    <message>
        <source>Kliknij, aby usunąć z planszy wszystkie kulki koloru pokazanego obok. Zdobywasz go za 10 kulek w jednym ruchu albo za 16 do 18.</source>
        <translation>Щёлкни, чтобы убрать с доски все шарики цвета, показанного рядом. Даётся за 10 шариков одним ходом или за 16–18.</translation>
    </message>
    <message>
        <source>Kliknij, a potem kulkę na planszy, aby ją skasować; liczba obok mówi, ile razy jeszcze. Trzy kasowania zdobywasz za 11 kulek w jednym ruchu albo za 17 lub 18.</source>
        <translation>Щёлкни, а затем по шарику на доске, чтобы стереть его; число рядом говорит, сколько раз ещё. Три стирания даются за 11 шариков одним ходом или за 17 или 18.</translation>
    </message>
    <message>
        <source>Działa sam od chwili zdobycia: przez 3:00 punkty liczą się razy 3; obok widać, ile czasu zostało. Zdobywasz go za 12 kulek w jednym ruchu albo za 18.</source>
        <translation>Действует сам с момента получения: 3:00 очки считаются втройне; рядом видно оставшееся время. Даётся за 12 шариков одним ходом или за 18.</translation>
    </message>
    <message>
        <source>Działa sam od chwili zdobycia: przez 0:30 znikają już linie z 4 kulek; obok widać, ile czasu zostało. Zdobywasz go za dokładnie 13 kulek w jednym ruchu.</source>
        <translation>Действует сам с момента получения: 0:30 исчезают уже линии из 4 шариков; рядом видно оставшееся время. Даётся ровно за 13 шариков одним ходом.</translation>
    </message>
    <message>
        <source>Działa sam od chwili zdobycia: przez 3:00 spadają czarne kulki, które pasują do każdego koloru. Zdobywasz go za 14 do 18 kulek w jednym ruchu.</source>
        <translation>Действует сам с момента получения: 3:00 падают чёрные шарики, подходящие к любому цвету. Даётся за 14–18 шариков одним ходом.</translation>
    </message>
    <message>
        <source>Kliknij, aby dostać wszystkie bonusy naraz. Zdobywasz go za 19 lub więcej kulek w jednym ruchu.</source>
        <translation>Щёлкни, чтобы получить все бонусы сразу. Даётся за 19 и больше шариков одним ходом.</translation>
    </message>
</context>
<context>
    <name>BonusShop</name>
    <message>
        <source>Inne Kolory</source>
        <translation>Другие цвета</translation>
    </message>
    <message>
        <source>Dwa Ruchy</source>
        <translation>Два хода</translation>
    </message>
    <message>
        <source>Cofnij Ruch</source>
        <translation>Отмена хода</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <translation>Стереть</translation>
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
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Sklep otwarty: kliknij zapalony bonus, aby go kupić, albo pole na planszy, aby strzelić. Kolejne kliknięcie bomby losuje kolor od nowa.</source>
        <translation>Магазин открыт: щёлкни по горящему бонусу, чтобы купить его, или по клетке доски, чтобы выстрелить. Ещё один щелчок по бомбе заново разыгрывает цвет.</translation>
    </message>
    <message>
        <source>Bomba uzbrojona: kliknij pole na planszy, aby strzelić, albo bombę jeszcze raz, aby otworzyć sklep bonusów.</source>
        <translation>Бомба взведена: щёлкни по клетке доски, чтобы выстрелить, или ещё раз по бомбе, чтобы открыть магазин бонусов.</translation>
    </message>
    <message>
        <source>Gdy bomba jest uzbrojona, losować nie można.</source>
        <translation>Пока бомба взведена, розыгрыш невозможен.</translation>
    </message>
    <message>
        <source>Sklep: ten bonus już masz, więc go nie kupisz.</source>
        <translation>Магазин: этот бонус у тебя уже есть, купить его нельзя.</translation>
    </message>
    <message numerus="yes">
        <source>Sklep: kliknij, aby kupić %1 za %n pkt bomby (masz %2).</source>
        <translation>
            <numerusform>Магазин: щёлкни, чтобы купить «%1» за %n очко бомбы (у тебя: %2).</numerusform>
            <numerusform>Магазин: щёлкни, чтобы купить «%1» за %n очка бомбы (у тебя: %2).</numerusform>
            <numerusform>Магазин: щёлкни, чтобы купить «%1» за %n очков бомбы (у тебя: %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sklep: %1 kosztuje %n pkt bomby, a masz %2.</source>
        <translation>
            <numerusform>Магазин: «%1» стоит %n очко бомбы, а у тебя: %2.</numerusform>
            <numerusform>Магазин: «%1» стоит %n очка бомбы, а у тебя: %2.</numerusform>
            <numerusform>Магазин: «%1» стоит %n очков бомбы, а у тебя: %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EndGame</name>
    <message>
        <source>Zakończyć tę grę i zacząć nową?</source>
        <translation>Закончить эту игру и начать новую?</translation>
    </message>
    <message>
        <source>Punkty i bonusy tej gry przepadną.</source>
        <translation>Очки и бонусы этой игры пропадут.</translation>
    </message>
    <message>
        <source>Nowa gra</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Graj dalej</source>
        <translation>Играть дальше</translation>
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
        <translation>Другие цвета</translation>
    </message>
    <message>
        <source>Dwa Ruchy</source>
        <translation>Два хода</translation>
    </message>
    <message>
        <source>Cofnij Ruch</source>
        <translation>Отмена хода</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Skasuj x0</source>
        <translation>Стереть x0</translation>
    </message>
    <message>
        <source>Czarna</source>
        <translation>Чёрный</translation>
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
        <translation>Ещё один розыгрыш, с лучшими шансами</translation>
    </message>
    <message>
        <source>Bonus: zmień nadchodzące kolory</source>
        <translation>Бонус: сменить следующие цвета</translation>
    </message>
    <message>
        <source>Bonus: dwa ruchy bez nowych kulek</source>
        <translation>Бонус: два хода без новых шариков</translation>
    </message>
    <message>
        <source>Bonus: cofnij ostatni ruch</source>
        <translation>Бонус: отменить последний ход</translation>
    </message>
    <message>
        <source>Bonus: usuń kulki jednego koloru</source>
        <translation>Бонус: убрать шарики одного цвета</translation>
    </message>
    <message>
        <source>Trzy kasowania dowolnej kulki</source>
        <translation>Три стирания любого шарика</translation>
    </message>
    <message>
        <source>Punkty razy 3 przez 3:00</source>
        <translation>Очки втройне на 3:00</translation>
    </message>
    <message>
        <source>4 kulki wystarczą przez 0:30</source>
        <translation>4 шарика хватает на 0:30</translation>
    </message>
    <message>
        <source>Czarne kulki jeszcze przez 3:00</source>
        <translation>Чёрные шарики ещё на 3:00</translation>
    </message>
    <message>
        <source>Wszystkie bonusy przepadły</source>
        <translation>Все бонусы пропали</translation>
    </message>
    <message>
        <source>Trzy nowe kulki na planszy</source>
        <translation>Три новых шарика на доске</translation>
    </message>
    <message>
        <source>Koniec gry za 3:00</source>
        <translation>Игра закончится через 3:00</translation>
    </message>
    <message>
        <source>Wynik podwojony</source>
        <translation>Результат удвоен</translation>
    </message>
    <message>
        <source>Wynik o połowę mniejszy</source>
        <translation>Результат уменьшен вдвое</translation>
    </message>
    <message>
        <source>Wynik wyzerowany</source>
        <translation>Результат обнулён</translation>
    </message>
    <message>
        <source>Punkty dla Ciebie</source>
        <translation>Очки тебе</translation>
    </message>
    <message>
        <source>Punkty stracone</source>
        <translation>Очки потеряны</translation>
    </message>
    <message>
        <source>Lista Online niedostępna</source>
        <translation>Список Online недоступен</translation>
    </message>
    <message>
        <source>Koniec czasu!</source>
        <translation>Время вышло!</translation>
    </message>
    <message>
        <source>Koniec gry</source>
        <translation>Игра окончена</translation>
    </message>
    <message>
        <source>Wynik: %1</source>
        <translation>Результат: %1</translation>
    </message>
    <message>
        <source>Nowy rekord!</source>
        <translation>Новый рекорд!</translation>
    </message>
    <message>
        <source>%1. miejsce w tabeli</source>
        <translation>%1-е место в таблице</translation>
    </message>
</context>
<context>
    <name>KeyHelpPanel</name>
    <message>
        <source>Klawisze</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Klawisze: strzałki – ramka na planszy, Spacja/Enter – kliknięcie, Esc – ukryj ramkę, Ctrl+N – nowa gra, Ctrl+Q – zamknij, F11 – pełny ekran, F – FPS</source>
        <translation>Клавиши: стрелки – рамка на доске, Пробел/Enter – щелчок, Esc – скрыть рамку, Ctrl+N – новая игра, Ctrl+Q – выход, F11 – полный экран, F – FPS</translation>
    </message>
    <message>
        <source>, F1 lub przycisk ? – zasady gry</source>
        <translation>, F1 или кнопка ? – правила игры</translation>
    </message>
    <message>
        <source>ramka na planszy</source>
        <translation>рамка на доске</translation>
    </message>
    <message>
        <source>Spacja</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>kliknięcie</source>
        <translation>щелчок</translation>
    </message>
    <message>
        <source>ukryj ramkę</source>
        <translation>скрыть рамку</translation>
    </message>
    <message>
        <source>zasady gry</source>
        <translation>правила игры</translation>
    </message>
    <message>
        <source>nowa gra</source>
        <translation>новая игра</translation>
    </message>
    <message>
        <source>zamknij</source>
        <translation>выход</translation>
    </message>
    <message>
        <source>pełny ekran</source>
        <translation>полный экран</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Gratulacje!</source>
        <translation>Поздравляем!</translation>
    </message>
    <message>
        <source>Czas</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Liczba osób Online: </source>
        <translation>Игроков онлайн: </translation>
    </message>
    <message>
        <source>Błąd podczas wysyłania wyniku - spróbuj ponownie później</source>
        <translation>Ошибка при отправке результатов – попробуй ещё раз позже</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Wyniki Wysłane - Chcesz zobaczyć Top Liste?</source>
        <translation>Результаты отправлены – хочешь посмотреть Топ-лист?</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Aby wysłać Swoje wyniki musisz wpisać się na pierwszym miejscu w swojej grze</source>
        <translation>Чтобы отправить свои результаты, нужно занять первое место в своей игре</translation>
    </message>
    <message>
        <source>Naciśnij &gt;OK&lt; jeżeli chcesz skasować wszystkie wyniki w grze!!!</source>
        <translation>Нажми &gt;OK&lt;, если хочешь стереть все результаты игры!!!</translation>
    </message>
    <message>
        <source>Naciśnij &gt;OK&lt; jeżeli chcesz skasować wyniki w grze o liczbie kulek: </source>
        <translation>Нажми &gt;OK&lt;, если хочешь стереть результаты игры с таким числом цветов шариков: </translation>
    </message>
</context>
<context>
    <name>PhotoPicker</name>
    <message>
        <source>Zdjęcia PNG i JPEG</source>
        <translation>Изображения PNG и JPEG</translation>
    </message>
</context>
<context>
    <name>PlayerSession</name>
    <message>
        <source>Nie udało się zapisać ustawień gry w pliku:
%1

Gra działa dalej, ale zmiany nie zostaną zapamiętane.</source>
        <translation>Не удалось сохранить настройки игры в файл:
%1

Игра продолжается, но изменения не будут запомнены.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać zdjęcia gracza:
%1

Gra działa dalej, ale zdjęcia nie zostaną zapamiętane.</source>
        <translation>Не удалось сохранить фото игрока:
%1

Игра продолжается, но фото не будут запомнены.</translation>
    </message>
    <message>
        <source>Nie udało się odczytać zdjęcia:
%1

Gra pokazuje domyślny portret; plik zostaje bez zmian.</source>
        <translation>Не удалось прочитать фото:
%1

Игра показывает портрет по умолчанию; файл остаётся без изменений.</translation>
    </message>
    <message>
        <source>Nie udało się utworzyć folderu danych gry:
%1

Gra działa dalej, ale zdjęcia graczy nie zostaną zapamiętane.</source>
        <translation>Не удалось создать папку данных игры:
%1

Игра продолжается, но фото игроков не будут запомнены.</translation>
    </message>
    <message>
        <source>Nie udało się zapisać gry w pliku:
%1

Jeśli gra zamknie się teraz, rozgrywka i zmiany ustawień zostaną utracone. Zwolnij plik (na przykład zwolnij miejsce na dysku lub przywróć prawo zapisu) i spróbuj ponownie, albo wróć do gry: zostaje ona w pamięci.</source>
        <translation>Не удалось сохранить игру в файл:
%1

Если игра сейчас закроется, текущая партия и изменения настроек пропадут. Освободи файл (например, освободи место на диске или верни право записи) и попробуй ещё раз или вернись в игру: она остаётся в памяти.</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Spróbuj ponownie</source>
        <translation>Попробовать ещё раз</translation>
    </message>
    <message>
        <source>Wróć do gry</source>
        <translation>Вернуться в игру</translation>
    </message>
    <message>
        <source>Zamknij bez zapisu</source>
        <translation>Закрыть без сохранения</translation>
    </message>
    <message>
        <source>Poprzednie uruchomienie gry nie doszło do końca.

Gra ma teraz wbudowany wygląd i kulki. Twój wybór skórki i kulek pozostaje zapisany: wybierz je ponownie w ustawieniach, gdy zechcesz.</source>
        <translation>Прошлый запуск игры не дошёл до конца.

Сейчас у игры встроенный вид и шарики. Твой выбор скина и шариков остаётся сохранённым: выбери их снова в настройках, когда захочешь.</translation>
    </message>
    <message>
        <source>Obejrzyj tę grę w przeglądarce</source>
        <translation>Посмотреть эту игру в браузере</translation>
    </message>
    <message>
        <source>Otwiera w przeglądarce powtórkę tego wyniku, sprawdzoną przez serwer wyników.</source>
        <translation>Открывает в браузере запись этого результата, проверенную сервером рекордов.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Gość</source>
        <translation>Гость</translation>
    </message>
    <message>
        <source>Gracz%1</source>
        <translation>Игрок%1</translation>
    </message>
</context>
<context>
    <name>SingleGame</name>
    <message>
        <source>Nie udało się założyć blokady gier zapisanych w folderze:
%1
(%2)

Gra działa, ale drugie uruchomienie gry nie zostanie zauważone.</source>
        <translation>Не удалось заблокировать сохранённые игры в папке:
%1
(%2)

Игра работает, но второй запуск игры не будет замечен.</translation>
    </message>
    <message>
        <source>Gry zapisane w folderze:
%1
są zajęte przez grę, która nie odpowiada na tym komputerze (może działa na innym komputerze).

Gra działa mimo to; gra zamknięta jako ostatnia zapisze swoją rozgrywkę.</source>
        <translation>Сохранённые игры в папке:
%1
заняты игрой, которая не отвечает на этом компьютере (возможно, она работает на другом компьютере).

Игра всё равно работает; игра, закрытая последней, сохранит свою партию.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Gram od nowa !</source>
        <translation>Играю заново!</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Teraz Ty zagraj</source>
        <translation>Теперь играй ты</translation>
    </message>
    <message>
        <source>Zmień Gracza</source>
        <translation>Сменить игрока</translation>
    </message>
    <message>
        <source>Schowaj się bo idzie szef !</source>
        <translation>Прячься, идёт начальник!</translation>
    </message>
    <message>
        <source>Schowaj</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Obraz na całym ekranie</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Wyłącz gre :-(</source>
        <translation>Выйти из игры :-(</translation>
    </message>
    <message>
        <source>Zasady gry (F1)</source>
        <translation>Правила игры (F1)</translation>
    </message>
    <message>
        <source>Zmień ustawienia gry</source>
        <translation>Изменить настройки игры</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Zmień nadchodzące kolory!</source>
        <translation>Смени следующие цвета!</translation>
    </message>
    <message>
        <source>Wykonaj dwa ruchy!</source>
        <translation>Сделай два хода!</translation>
    </message>
    <message>
        <source>Cofnij ostatni ruch</source>
        <translation>Отмени последний ход</translation>
    </message>
    <message>
        <source>Usuń wszystkie kulki <byte value="xd"/>
o podanym kolorze z planszy!</source>
        <translation>Убери все шарики </translation>
    </message>
    <message>
        <source>Skasuj jedną dowolną kulkę</source>
        <translation>Сотри любой один шарик</translation>
    </message>
    <message>
        <source>Wszystkie zdobywane punkty mnożone przez 3!</source>
        <translation>Все заработанные очки умножаются на 3!</translation>
    </message>
    <message>
        <source>4 kulki wystarczą do zniknięcia</source>
        <translation>Хватит 4 шариков, чтобы исчезнуть</translation>
    </message>
    <message>
        <source>Kulka &quot;czarna&quot; zastępuje<byte value="xd"/>
dowolną kulkę</source>
        <translation>«Чёрный» шарик заменяет</translation>
    </message>
    <message>
        <source>Punkty: %1</source>
        <translation>Очки: %1</translation>
    </message>
    <message>
        <source>Następna kulka %1: %2</source>
        <translation>Следующий шарик %1: %2</translation>
    </message>
    <message>
        <source>Bonus losowy: %1</source>
        <translation>Случайный бонус: %1</translation>
    </message>
    <message>
        <source>Bomba, punkty bomby: %1</source>
        <translation>Бомба, очки бомбы: %1</translation>
    </message>
    <message>
        <source>Kolor do usunięcia: %1</source>
        <translation>Цвет для удаления: %1</translation>
    </message>
    <message>
        <source>Kolor bomby: %1</source>
        <translation>Цвет бомбы: %1</translation>
    </message>
    <message>
        <source>Wyniki online</source>
        <translation>Результаты онлайн</translation>
    </message>
    <message>
        <source>Wyniki wszystkich graczy</source>
        <translation>Результаты всех игроков</translation>
    </message>
    <message>
        <source>Wyniki gracza %1</source>
        <translation>Результаты игрока %1</translation>
    </message>
    <message>
        <source>Lista wyników</source>
        <translation>Список результатов</translation>
    </message>
    <message>
        <source>Koniec gry, wynik: %1.</source>
        <translation>Игра окончена, результат: %1.</translation>
    </message>
    <message>
        <source>Nowy najlepszy wynik!</source>
        <translation>Новый лучший результат!</translation>
    </message>
    <message>
        <source>Wynik w tabeli.</source>
        <translation>Результат попал в таблицу.</translation>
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
        <translation>Случайный бонус:</translation>
    </message>
    <message>
        <source>Kasuj po bokach, w górze i w dół<byte value="xd"/>
wylosowany kolor!</source>
        <translation>Стирает выпавший цвет по сторонам,</translation>
    </message>
    <message>
        <source>Wszystkie bonusy!</source>
        <translation>Все бонусы!</translation>
    </message>
    <message>
        <source>Poziom normalny (7 kolorów kulek, bonusy)</source>
        <translation>Обычный уровень (7 цветов шариков, бонусы)</translation>
    </message>
    <message>
        <source>Poziom treningowy (5 kolorów kulek, gra 10 minut)</source>
        <translation>Тренировка (5 цветов шариков, игра на 10 минут)</translation>
    </message>
    <message>
        <source>Poziom dla dzieci (3 kolory kulek, brak bonusów)</source>
        <translation>Детский уровень (3 цвета шариков, без бонусов)</translation>
    </message>
    <message>
        <source>Zegar: %1</source>
        <translation>Часы: %1</translation>
    </message>
    <message>
        <source>Na poziomie dla dzieci nie ma bonusów.

Układaj linie z pięciu kulek tego samego koloru!</source>
        <translation>На детском уровне бонусов нет.

Собирай линии из пяти шариков одного цвета!</translation>
    </message>
</context>
<context>
    <name>TFormInfo</name>
    <message>
        <source>Marblix – Informacje</source>
        <translation>Marblix – Об игре</translation>
    </message>
    <message>
        <source>Strona domowa gry</source>
        <translation>Домашняя страница игры</translation>
    </message>
    <message>
        <source>Otwiera stronę gry w przeglądarce</source>
        <translation>Открывает страницу игры в браузере</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>TFormRules</name>
    <message>
        <source>Jak wykonać ruch</source>
        <translation>Как сделать ход</translation>
    </message>
    <message>
        <source>Wybór zmienisz, klikając inną kulkę. Ruch, który nie ułożył żadnej linii, sprowadza nowe kulki: trzy kulki z podglądu spadają na losowe wolne pola.</source>
        <translation>Выбор меняется щелчком по другому шарику. Ход, который не собрал ни одной линии, приносит новые шарики: три шарика из подсказки падают на случайные свободные клетки.</translation>
    </message>
    <message>
        <source>Linie i punkty</source>
        <translation>Линии и очки</translation>
    </message>
    <message>
        <source>Pięć lub więcej kulek jednego koloru w rzędzie, w kolumnie albo na ukos znika z planszy, gdy linię ułoży przesunięta kulka. Każda kulka linii jest warta 2 punkty: pięć kulek daje 10 punktów, sześć – 12.</source>
        <translation>Пять или больше шариков одного цвета в ряд, в столбец или по диагонали исчезают с доски, когда линию завершает передвинутый шарик. Каждый шарик линии стоит 2 очка: пять шариков дают 10 очков, шесть – 12.</translation>
    </message>
    <message>
        <source>Jeśli przesunięta kulka ułoży kilka linii naraz, liczą się kulki wszystkich tych linii, a sama przesunięta kulka raz w każdej z nich. Ruch, który ułożył linię, nie sprowadza nowych kulek.</source>
        <translation>Если передвинутый шарик завершает сразу несколько линий, считаются шарики всех этих линий, а сам передвинутый шарик – по разу в каждой. Ход, собравший линию, не приносит новых шариков.</translation>
    </message>
    <message>
        <source>Linia ułożona przez spadające kulki też znika (i może dać bonus), ale nie daje punktów.</source>
        <translation>Линия, собранная падающими шариками, тоже исчезает (и может дать бонус), но очков не даёт.</translation>
    </message>
    <message>
        <source>Czarna kulka pasuje do każdego koloru: przedłuża linie wszystkich kolorów i sama zostaje na planszy, gdy linia znika.</source>
        <translation>Чёрный шарик подходит к любому цвету: он продлевает линии всех цветов и сам остаётся на доске, когда линия исчезает.</translation>
    </message>
    <message>
        <source>Podgląd</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Podgląd pokazuje trzy kulki, które spadną po następnym ruchu bez linii. Ich kolory znasz z góry, miejsca na planszy są losowe. Gdy zostają mniej niż trzy wolne pola, podgląd pokazuje tylko tyle kulek, ile się zmieści.</source>
        <translation>Подсказка показывает три шарика, которые упадут после твоего следующего хода без линии. Их цвета известны заранее, места на доске случайны. Когда свободных клеток меньше трёх, подсказка показывает только столько шариков, сколько поместится.</translation>
    </message>
    <message>
        <source>Bonusy</source>
        <translation>Бонусы</translation>
    </message>
    <message>
        <source>Bonusy zdobywasz, usuwając jednym ruchem wiele kulek naraz (liczą się kulki wszystkich linii razem). Zdobyty bonus zapala swój przycisk w panelu bonusów; kliknij przycisk, aby go użyć. Na poziomie dla dzieci bonusów nie ma.</source>
        <translation>Бонусы даются за то, что ты убираешь одним ходом много шариков сразу (шарики всех линий считаются вместе). Полученный бонус зажигает свою кнопку на панели бонусов; щёлкни по кнопке, чтобы им воспользоваться. На детском уровне бонусов нет.</translation>
    </message>
    <message>
        <source>Ile kulek – jaki bonus:</source>
        <translation>Сколько шариков – какой бонус:</translation>
    </message>
    <message>
        <source>5 – nic; 6 – Losowy; 7 – Inne Kolory; 8 – Dwa Ruchy; 9 – Cofnij Ruch; 10 – Usuń; 11 – Skasuj; 12 – x3; 13 – OOOO; 14 – Czarna; 15 – Losowy, Inne Kolory i Czarna; 16 – do tego Dwa Ruchy, Cofnij Ruch i Usuń; 17 – do tego Skasuj; 18 – do tego x3; 19 i więcej – sam Super Bonus.</source>
        <translation>5 – ничего; 6 – Случайный; 7 – Другие цвета; 8 – Два хода; 9 – Отмена хода; 10 – Убрать; 11 – Стереть; 12 – x3; 13 – OOOO; 14 – Чёрный; 15 – Случайный, Другие цвета и Чёрный; 16 – плюс Два хода, Отмена хода и Убрать; 17 – плюс Стереть; 18 – плюс x3; 19 и больше – только Супербонус.</translation>
    </message>
    <message>
        <source>Losowy (?)</source>
        <translation>Случайный (?)</translation>
    </message>
    <message>
        <source>losowanie. Kliknięcie kosztuje 3 punkty bomby (albo tyle, ile ich zostało) i losuje jeden wynik: dobry (bonus, punkty, dodatkowe ??? albo wyczyszczone kolumny lub rzędy) albo zły (utrata punktów, koniec wszystkich bonusów, dodatkowe kulki, zapełnienie planszy, nowa gra albo zegar, który po 3 minutach kończy grę, jeśli następne losowanie go nie zatrzyma).</source>
        <translation>розыгрыш. Щелчок стоит 3 очка бомбы (или сколько их осталось) и разыгрывает один исход: хороший (бонус, очки, ещё один ??? или очищенные столбцы или ряды) или плохой (потеря очков, конец всех бонусов, лишние шарики, заполненная доска, новая игра или часы, которые через 3 минуты заканчивают игру, если следующий розыгрыш их не остановит).</translation>
    </message>
    <message>
        <source>Szanse rosną z liczbą znaków zapytania: „?” daje dobry wynik mniej więcej raz na pięć losowań, „??” prawie co drugi raz, „???” cztery razy na pięć. Bonus Losowy zdobyty linią, gdy już go masz, dodaje znak zapytania (najwyżej trzy) i 1 punkt bomby. Gdy bomba jest uzbrojona, losować nie można.</source>
        <translation>Шансы растут с числом вопросительных знаков: «?» даёт хороший исход примерно в одном розыгрыше из пяти, «??» почти через раз, «???» в четырёх из пяти. Случайный бонус, полученный за линию, когда он у тебя уже есть, добавляет вопросительный знак (не больше трёх) и 1 очко бомбы. Пока бомба взведена, розыгрыш невозможен.</translation>
    </message>
    <message>
        <source>Inne Kolory</source>
        <translation>Другие цвета</translation>
    </message>
    <message>
        <source>losuje nowe kulki podglądu. Żadna kulka nie spada i ruch nie mija.</source>
        <translation>разыгрывает новые шарики подсказки. Ни один шарик не падает, и ход не проходит.</translation>
    </message>
    <message>
        <source>Dwa Ruchy</source>
        <translation>Два хода</translation>
    </message>
    <message>
        <source>dwa następne zrzuty kulek nie następują: masz dwa ruchy bez nowych kulek.</source>
        <translation>два следующих падения шариков не происходят: у тебя два хода без новых шариков.</translation>
    </message>
    <message>
        <source>Cofnij Ruch</source>
        <translation>Отмена хода</translation>
    </message>
    <message>
        <source>cofa ostatni ruch: plansza, podgląd, punkty i bonusy wracają do stanu sprzed niego. Bomba traci przy tym wszystkie punkty, a Losowy wraca do jednego „?”. Cofnąć można tylko jeden ruch.</source>
        <translation>отменяет последний ход: доска, подсказка, очки и бонусы возвращаются к тому, что было до него. Бомба при этом теряет все очки, а Случайный возвращается к одному «?». Отменить можно только один ход.</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>usuwa z planszy wszystkie kulki koloru pokazanego obok przycisku. Każda daje 10 punktów (x3 i OOOO je mnożą).</source>
        <translation>убирает с доски все шарики цвета, показанного рядом с кнопкой. Каждый даёт 10 очков (x3 и OOOO их умножают).</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <translation>Стереть</translation>
    </message>
    <message>
        <source>daje 3 kasowania (ich liczba stoi obok przycisku). Kliknij przycisk, a potem dowolną kulkę, także czarną: znika bez punktów i bez nowych kulek. Działa, gdy na planszy są co najmniej dwie kulki; kliknięcie pustego pola nic nie zabiera.</source>
        <translation>даёт 3 стирания (их число стоит рядом с кнопкой). Щёлкни по кнопке, а затем по любому шарику, даже чёрному: он исчезает без очков и без новых шариков. Работает, когда на доске не меньше двух шариков; щелчок по пустой клетке ничего не тратит.</translation>
    </message>
    <message>
        <source>x3</source>
        <translation>x3</translation>
    </message>
    <message>
        <source>przez 3 minuty wszystkie punkty za linie i za Usuń są mnożone przez 3. Pozostały czas widać obok przycisku.</source>
        <translation>в течение 3 минут все очки за линии и за «Убрать» умножаются на 3. Оставшееся время видно рядом с кнопкой.</translation>
    </message>
    <message>
        <source>OOOO</source>
        <translation>OOOO</translation>
    </message>
    <message>
        <source>przez 30 sekund znikają już linie z czterech kulek, a punkty za linie i za Usuń są mnożone przez 2 (razem z x3 – przez 6).</source>
        <translation>в течение 30 секунд исчезают уже линии из четырёх шариков, а очки за линии и за «Убрать» умножаются на 2 (вместе с x3 – на 6).</translation>
    </message>
    <message>
        <source>Czarna</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>pierwsza i trzecia kulka podglądu stają się czarne i spadną po następnym ruchu bez linii. Czarna kulka nie stanie obok innej czarnej (także na ukos); taki ruch jest odrzucany. Po 3 minutach czarne kulki znikają bez punktów.</source>
        <translation>первый и третий шарики подсказки становятся чёрными и падают после твоего следующего хода без линии. Чёрный шарик никогда не встаёт рядом с другим чёрным (даже по диагонали); такой ход отклоняется. Через 3 минуты чёрные шарики исчезают без очков.</translation>
    </message>
    <message>
        <source>Przyciski x3, OOOO i Czarna pokazują tylko, że bonus działa; ich kliknięcie nic nie robi (poza sklepem).</source>
        <translation>Кнопки x3, OOOO и Чёрный только показывают, что бонус действует; щелчок по ним ничего не делает (кроме магазина).</translation>
    </message>
    <message>
        <source>Super Bonus</source>
        <translation>Супербонус</translation>
    </message>
    <message>
        <source>daje naraz wszystko: 9 punktów bomby, „???”, Inne Kolory, Dwa Ruchy, Cofnij Ruch, x3, Skasuj, OOOO, Usuń i Czarną.</source>
        <translation>даёт всё сразу: 9 очков бомбы, «???», Другие цвета, Два хода, Отмена хода, x3, Стереть, OOOO, Убрать и Чёрный.</translation>
    </message>
    <message>
        <source>Bomba i sklep</source>
        <translation>Бомба и магазин</translation>
    </message>
    <message>
        <source>Liczba przy bombie to punkty bomby. Dostajesz je, gdy linia da Ci Bonus Losowy, który już masz (1 punkt), a Super Bonus ustawia je na 9. Wydajesz je na losowania (3 punkty), na wystrzały i w sklepie.</source>
        <translation>Число у бомбы – это очки бомбы. Ты получаешь их, когда линия даёт тебе Случайный бонус, который у тебя уже есть (1 очко), а Супербонус ставит их на 9. Тратишь их на розыгрыши (3 очка), на выстрелы и в магазине.</translation>
    </message>
    <message>
        <source>Uzbrojenie:</source>
        <translation>Взвод:</translation>
    </message>
    <message>
        <source>pierwsze kliknięcie bomby kosztuje 1 punkt i losuje kolor spośród kulek na planszy (widać go obok bomby). Z ostatnim punktem bomba uzbraja się za darmo, z kolorem poprzedniego losowania.</source>
        <translation>первый щелчок по бомбе стоит 1 очко и разыгрывает цвет среди шариков на доске (он виден рядом с бомбой). С последним очком бомба взводится бесплатно, с цветом предыдущего розыгрыша.</translation>
    </message>
    <message>
        <source>Wystrzał:</source>
        <translation>Выстрел:</translation>
    </message>
    <message>
        <source>kliknij pole na planszy. Bomba usuwa kulki wylosowanego koloru w tym polu i dalej, krok po kroku, w prawo, w lewo, w górę i w dół; inne kulki przeskakuje. Każdy krok kosztuje 1 punkt bomby i daje 10 punktów. Kroków jest tyle, ile punktów, ale najwyżej od 4 (środek planszy) do 8, zależnie od pola. Wystrzał zabiera też Bonus Losowy.</source>
        <translation>щёлкни по клетке доски. Бомба убирает шарики выпавшего цвета в этой клетке и дальше, шаг за шагом, вправо, влево, вверх и вниз; другие шарики она перескакивает. Каждый шаг стоит 1 очко бомбы и даёт 10 очков. Шагов столько же, сколько очков, но не больше чем от 4 (центр доски) до 8, в зависимости от клетки. Выстрел также забирает Случайный бонус.</translation>
    </message>
    <message>
        <source>Sklep:</source>
        <translation>Магазин:</translation>
    </message>
    <message>
        <source>drugie kliknięcie uzbrojonej bomby losuje kolor od nowa (za darmo) i otwiera sklep: zapalają się przyciski bonusów, których nie masz, a na które starczy punktów, i kursor nad planszą zmienia się w strzałki. Kliknięcie takiego przycisku kupuje bonus, zamyka sklep i rozbraja bombę; podpowiedź przycisku podaje cenę. Kliknięcie planszy przy otwartym sklepie jest wystrzałem.</source>
        <translation>второй щелчок по взведённой бомбе заново разыгрывает цвет (бесплатно) и открывает магазин: загораются кнопки бонусов, которых у тебя нет и на которые хватает очков, а указатель над доской превращается в стрелки. Щелчок по такой кнопке покупает бонус, закрывает магазин и разряжает бомбу; подсказка кнопки называет цену. Щелчок по доске при открытом магазине – это выстрел.</translation>
    </message>
    <message>
        <source>Ceny w punktach bomby:</source>
        <translation>Цены в очках бомбы:</translation>
    </message>
    <message>
        <source>Inne Kolory 10, Dwa Ruchy 11, Cofnij Ruch 12, Usuń 13, Skasuj 14, x3 15, OOOO 16, Czarna 17. Uzbrojenie kosztowało już 1 punkt: aby kupić Inne Kolory, potrzebujesz 11 punktów przed pierwszym kliknięciem. Losowego, bomby i Super Bonusu kupić nie można.</source>
        <translation>Другие цвета 10, Два хода 11, Отмена хода 12, Убрать 13, Стереть 14, x3 15, OOOO 16, Чёрный 17. Взвод уже стоил 1 очко: чтобы купить Другие цвета, перед первым щелчком нужно 11 очков. Случайный, бомбу и Супербонус купить нельзя.</translation>
    </message>
    <message>
        <source>Poziomy i zegar</source>
        <translation>Уровни и часы</translation>
    </message>
    <message>
        <source>Poziom wybierasz trzema małymi przyciskami poziomu w oknie gry albo w oknie gracza. Wybór poziomu zaczyna nową grę.</source>
        <translation>Уровень выбирается тремя маленькими кнопками уровня в окне игры или в окне игрока. Выбор уровня начинает новую игру.</translation>
    </message>
    <message>
        <source>Normalny:</source>
        <translation>Обычный:</translation>
    </message>
    <message>
        <source>7 kolorów kulek i wszystkie bonusy.</source>
        <translation>7 цветов шариков и все бонусы.</translation>
    </message>
    <message>
        <source>Treningowy:</source>
        <translation>Тренировка:</translation>
    </message>
    <message>
        <source>Dla dzieci:</source>
        <translation>Детский:</translation>
    </message>
    <message>
        <source>3 kolory kulek, bez bonusów i bez zegara.</source>
        <translation>3 цвета шариков, без бонусов и без часов.</translation>
    </message>
    <message>
        <source>Na poziomie normalnym zegar włącza tylko losowanie (3 minuty); następne losowanie go zatrzymuje.</source>
        <translation>На обычном уровне часы запускает только розыгрыш (3 минуты); следующий розыгрыш их останавливает.</translation>
    </message>
    <message>
        <source>Wyniki i lista Online</source>
        <translation>Результаты и список Online</translation>
    </message>
    <message>
        <source>Obok planszy jest lista dziesięciu wyników w jednym z trzech widoków, wybieranych przyciskami nad nią. Podświetlony wiersz pokazuje miejsce, które zajmuje teraz Twój wynik.</source>
        <translation>Рядом с доской – список из десяти результатов в одном из трёх видов, которые выбираются кнопками над ним. Подсвеченная строка показывает место, которое сейчас занимает твой результат.</translation>
    </message>
    <message>
        <source>Twoje imię:</source>
        <translation>Твоё имя:</translation>
    </message>
    <message>
        <source>Twoje dziesięć najlepszych wyników z datą i liczbą kolorów. Każdy z czterech graczy ma własną tabelę i własną zapisaną grę.</source>
        <translation>твои десять лучших результатов с датой и числом цветов. У каждого из четырёх игроков своя таблица и своя сохранённая игра.</translation>
    </message>
    <message>
        <source>ALL:</source>
        <translation>ALL:</translation>
    </message>
    <message>
        <source>dziesięć najlepszych wyników wszystkich graczy tego komputera.</source>
        <translation>десять лучших результатов всех игроков этого компьютера.</translation>
    </message>
    <message>
        <source>Online:</source>
        <translation>Online:</translation>
    </message>
    <message>
        <source>dziesięć wierszy światowej listy na Twoim poziomie wokół miejsca Twojego wyniku, z flagami krajów, a pod listą liczba graczy online. Gdy serwer nie odpowiada, lista pokazuje widok ALL.</source>
        <translation>десять строк мирового списка на твоём уровне вокруг места твоего результата, с флагами стран, а под списком – число игроков онлайн. Когда сервер не отвечает, список показывает вид ALL.</translation>
    </message>
    <message>
        <source>Gdy gra się kończy (także nowa gra zaczęta przyciskiem), wynik lepszy od któregoś z Twoich dziesięciu trafia do Twojej tabeli. Tabele wyczyścisz w ustawieniach, całe albo dla jednej liczby kolorów.</source>
        <translation>Когда игра кончается (в том числе новой игрой, начатой кнопкой), результат лучше какого-либо из твоих десяти попадает в твою таблицу. Таблицы можно очистить в настройках, целиком или для одного числа цветов.</translation>
    </message>
    <message>
        <source>Kliknięcie listy otwiera w przeglądarce światową listę dla Twojego kraju i poziomu. Przycisk wysyłania w ustawieniach wysyła na nią Twoje najlepsze wyniki: pierwsze miejsca Twojej tabeli, po jednym na poziom.</source>
        <translation>Щелчок по списку открывает в браузере мировой список для твоей страны и уровня. Кнопка отправки в настройках отправляет туда твои лучшие результаты: первые места твоей таблицы, по одному на уровень.</translation>
    </message>
    <message>
        <source>Klawisze</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Strzałki</source>
        <translation>Стрелки</translation>
    </message>
    <message>
        <source>pokazują i przesuwają ramkę na planszy.</source>
        <translation>показывают и двигают рамку на доске.</translation>
    </message>
    <message>
        <source>Spacja, Enter</source>
        <translation>Пробел, Enter</translation>
    </message>
    <message>
        <source>klikają pole w ramce.</source>
        <translation>щёлкают по клетке в рамке.</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>ukrywa ramkę; w tym oknie zamyka okno.</source>
        <translation>скрывает рамку; в этом окне закрывает окно.</translation>
    </message>
    <message>
        <source>F1, przycisk ?</source>
        <translation>F1, кнопка ?</translation>
    </message>
    <message>
        <source>otwierają to okno z zasadami.</source>
        <translation>открывают это окно с правилами.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>zaczyna nową grę.</source>
        <translation>начинает новую игру.</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>zamyka grę.</source>
        <translation>закрывает игру.</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>włącza i wyłącza pełny ekran.</source>
        <translation>включает и выключает полный экран.</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>pokazuje liczbę klatek na sekundę.</source>
        <translation>показывает число кадров в секунду.</translation>
    </message>
    <message>
        <source>Marblix – Zasady gry</source>
        <translation>Marblix – Правила игры</translation>
    </message>
    <message>
        <source>Zasady gry</source>
        <translation>Правила игры</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Plansza ma 9 × 9 pól. Kliknij kulkę, aby ją wybrać (zacznie się kołysać), a potem kliknij puste pole. Kulka przejdzie tam, jeśli prowadzi do niego wolna droga: w górę, w dół, w lewo lub w prawo, nigdy na ukos i nigdy przez inne kulki. Gdy drogi nie ma, usłyszysz sygnał błędu i zobaczysz czerwony znak na polu i na kulce, a kulka zostaje na miejscu i nadal jest wybrana. Bardzo długie, kręte drogi gra czasem odrzuca.</source>
        <translation>На доске 9 × 9 клеток. Щёлкни по шарику, чтобы выбрать его (он начнёт покачиваться), а затем по пустой клетке. Шарик перейдёт туда, если к ней ведёт свободный путь: вверх, вниз, влево или вправо, никогда по диагонали и никогда сквозь другие шарики. Если пути нет, прозвучит сигнал ошибки и на клетке и шарике появится красный знак; шарик останется на месте и будет по-прежнему выбран. Очень длинные извилистые пути игра иногда отклоняет.</translation>
    </message>
    <message>
        <source>Gra kończy się, gdy na planszy nie zostaje żadne wolne pole. Pełna plansza zostaje wtedy chwilę z wynikiem i jego miejscem w tabeli; kliknięcie, klawisz albo cztery sekundy zaczynają nową grę. Nową grę zaczyna też przycisk Restart (Ctrl+N); gdy gra ma punkty albo bonusy, najpierw pyta, czy ją zakończyć.</source>
        <translation>Игра кончается, когда на доске не остаётся ни одной свободной клетки. Полная доска тогда остаётся на миг с твоим результатом и его местом в таблице; щелчок, клавиша или четыре секунды начинают новую игру. Новую игру начинает и кнопка Restart (Ctrl+N); если в игре есть очки или бонусы, она сначала спрашивает, закончить ли её.</translation>
    </message>
    <message>
        <source>5 kolorów kulek i bonusy, a gra trwa 10 minut. Zegar w lewym górnym rogu okna odlicza czas (stoi, gdy czytasz zasady), przez ostatnie 10 sekund pika, a gdy czas minie, gra się kończy. Losowania tu nie ma: kliknięcie przycisku Losowy zabiera 3 punkty bomby i nic nie daje, a Bonus Losowy zdobyty linią dodaje tylko punkt bomby.</source>
        <translation>5 цветов шариков и бонусы, а игра длится 10 минут. Часы в левом верхнем углу окна ведут обратный отсчёт (стоят, пока ты читаешь правила), последние 10 секунд пищат, а когда время выйдет, игра кончается. Розыгрышей здесь нет: щелчок по кнопке Случайный забирает 3 очка бомбы и ничего не даёт, а Случайный бонус, полученный за линию, добавляет только очко бомбы.</translation>
    </message>
</context>
<context>
    <name>TFormUser</name>
    <message>
        <source>Wybierz Gracza</source>
        <translation>Выбери игрока</translation>
    </message>
    <message>
        <source>Włączaj! już chce grać!</source>
        <translation>Включай! Хочу играть!</translation>
    </message>
    <message>
        <source>Imię gracza</source>
        <translation>Имя игрока</translation>
    </message>
    <message>
        <source>Rok urodzenia</source>
        <translation>Год рождения</translation>
    </message>
    <message>
        <source>Kraj</source>
        <translation>Страна</translation>
    </message>
    <message>
        <source>Zdjęcie gracza</source>
        <translation>Фото игрока</translation>
    </message>
    <message>
        <source>Kliknij, aby wybrać inne zdjęcie</source>
        <translation>Щёлкни, чтобы выбрать другое фото</translation>
    </message>
    <message>
        <source>Graj</source>
        <translation>Играть</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Zamknij i graj</source>
        <translation>Закрыть и играть</translation>
    </message>
    <message>
        <source>Poziom normalny (7 kolorów kulek, bonusy)</source>
        <translation>Обычный уровень (7 цветов шариков, бонусы)</translation>
    </message>
    <message>
        <source>Poziom treningowy (5 kolorów kulek, gra 10 minut)</source>
        <translation>Тренировка (5 цветов шариков, игра на 10 минут)</translation>
    </message>
    <message>
        <source>Poziom dla dzieci (3 kolory kulek, brak bonusów)</source>
        <translation>Детский уровень (3 цвета шариков, без бонусов)</translation>
    </message>
</context>
<context>
    <name>TFrmSet</name>
    <message>
        <source>Język:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Język gry</source>
        <translation>Язык игры</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системный</translation>
    </message>
    <message>
        <source>Marblix – Ustawienia</source>
        <translation>Marblix – Настройки</translation>
    </message>
    <message>
        <source>Szybkość kulek</source>
        <translation>Скорость шариков</translation>
    </message>
    <message>
        <source>Wybierz kulki</source>
        <translation>Выбери шарики</translation>
    </message>
    <message>
        <source>Wybierz skórkę</source>
        <translation>Выбери скин</translation>
    </message>
    <message>
        <source>WBUDOWANE</source>
        <translation>ВСТРОЕННЫЕ</translation>
    </message>
    <message>
        <source>Dźwięk włączony / wyłączony</source>
        <translation>Звук вкл. / выкл.</translation>
    </message>
    <message>
        <source>Włącz, jeśli znikające kulki migają</source>
        <translation>Включи, если исчезающие шарики мерцают</translation>
    </message>
    <message>
        <source>Problem z Grafiką!</source>
        <translation>Проблема с графикой!</translation>
    </message>
    <message>
        <source>Kasuj wyniki gry na 7 kolorów kulek</source>
        <translation>Стереть результаты игры с 7 цветами шариков</translation>
    </message>
    <message>
        <source>Kasuj wyniki gry na 5 kolorów kulek</source>
        <translation>Стереть результаты игры с 5 цветами шариков</translation>
    </message>
    <message>
        <source>Kasuj wyniki gry na 3 kolory kulek</source>
        <translation>Стереть результаты игры с 3 цветами шариков</translation>
    </message>
    <message>
        <source>Kasuj wszystkie wyniki</source>
        <translation>Стереть все результаты</translation>
    </message>
    <message>
        <source>Wyślij swoje najlepsze wyniki</source>
        <translation>Отправь свои лучшие результаты</translation>
    </message>
    <message>
        <source>Wyślij moje wyniki na Top Liste Internetową!</source>
        <translation>Отправить мои результаты в интернет-Топ-лист!</translation>
    </message>
    <message>
        <source>O grze Marblix</source>
        <translation>Об игре Marblix</translation>
    </message>
    <message>
        <source>Schowaj się bo idzie szef !</source>
        <translation>Прячься, идёт начальник!</translation>
    </message>
    <message>
        <source>Gotowe - wracam do gry</source>
        <translation>Готово – возвращаюсь в игру</translation>
    </message>
    <message>
        <source>Skórka &quot;%1&quot;, wiersz %2:
%3</source>
        <translation>Скин «%1», строка %2:
%3</translation>
    </message>
    <message>
        <source>Kulki</source>
        <translation>Шарики</translation>
    </message>
    <message>
        <source>Skórka</source>
        <translation>Скин</translation>
    </message>
    <message>
        <source>Szybkość kulek: %1</source>
        <translation>Скорость шариков: %1</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <translation>Стереть</translation>
    </message>
    <message>
        <source>Nie kasuj</source>
        <translation>Не стирать</translation>
    </message>
    <message>
        <source>Skasować wyniki gracza %1 z poziomu normalnego (7 kolorów kulek)?</source>
        <translation>Стереть результаты игрока %1 на обычном уровне (7 цветов шариков)?</translation>
    </message>
    <message>
        <source>Skasować wyniki gracza %1 z poziomu treningowego (5 kolorów kulek)?</source>
        <translation>Стереть результаты игрока %1 в тренировке (5 цветов шариков)?</translation>
    </message>
    <message>
        <source>Skasować wyniki gracza %1 z poziomu dla dzieci (3 kolory kulek)?</source>
        <translation>Стереть результаты игрока %1 на детском уровне (3 цвета шариков)?</translation>
    </message>
    <message>
        <source>Skasować wszystkie wyniki gracza %1?</source>
        <translation>Стереть все результаты игрока %1?</translation>
    </message>
    <message>
        <source>Zniknie cała jego tabela dziesięciu najlepszych wyników, ze wszystkich poziomów. Tego nie da się cofnąć.</source>
        <translation>Исчезнет вся его таблица десяти лучших результатов, со всех уровней. Это нельзя отменить.</translation>
    </message>
    <message>
        <source>Wyniki z pozostałych poziomów zostają. Tego nie da się cofnąć.</source>
        <translation>Результаты остальных уровней останутся. Это нельзя отменить.</translation>
    </message>
</context>
</TS>
