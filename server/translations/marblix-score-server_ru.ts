<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="pl_PL">
<context>
    <name>HttpFront</name>
    <message>
        <source>Za duże nagłówki żądania.</source>
        <translation>Слишком большие заголовки запроса.</translation>
    </message>
    <message>
        <source>Niepoprawne żądanie HTTP.</source>
        <translation>Неверный HTTP-запрос.</translation>
    </message>
    <message>
        <source>Przesłane dane są za duże (najwyżej 512 KB).</source>
        <translation>Отправленные данные слишком велики (не больше 512 КБ).</translation>
    </message>
    <message>
        <source>Serwer wyników jest chwilowo przeciążony. Spróbuj ponownie później.</source>
        <translation>Сервер результатов сейчас перегружен. Попробуй ещё раз позже.</translation>
    </message>
    <message>
        <source>Serwer wyników jest chwilowo niedostępny. Spróbuj ponownie później.</source>
        <translation>Сервер результатов сейчас недоступен. Попробуй ещё раз позже.</translation>
    </message>
</context>
<context>
    <name>ReplayPage</name>
    <message>
        <source>Ta gra nie ma sprawdzonej powtórki.</source>
        <translation>У этой игры нет проверенной записи.</translation>
    </message>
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
        <source>Losowy</source>
        <translation>Случайный</translation>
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
        <source>Super Bonus</source>
        <translation>Супербонус</translation>
    </message>
    <message>
        <source>Marblix – powtórka gry</source>
        <translation>Marblix – запись игры</translation>
    </message>
    <message>
        <source>Powtórka gry</source>
        <translation>Запись игры</translation>
    </message>
    <message>
        <source>Poziom: %1, punkty: %2</source>
        <translation>Уровень: %1, очки: %2</translation>
    </message>
    <message>
        <source>Ruch %1 z %2, punkty: %3</source>
        <translation>Ход %1 из %2, очки: %3</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Punkty bomby: %1</source>
        <translation>Очки бомбы: %1</translation>
    </message>
    <message>
        <source>Odtwórz</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Pauza</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Plansza</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Powtórka gry potrzebuje JavaScriptu.</source>
        <translation>Для записи игры нужен JavaScript.</translation>
    </message>
    <message>
        <source>Następne kulki</source>
        <translation>Следующие шарики</translation>
    </message>
    <message>
        <source>Bonusy</source>
        <translation>Бонусы</translation>
    </message>
    <message>
        <source>Poprzedni ruch</source>
        <translation>Предыдущий ход</translation>
    </message>
    <message>
        <source>Następny ruch</source>
        <translation>Следующий ход</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Ruch</source>
        <translation>Ход</translation>
    </message>
</context>
<context>
    <name>ScoreRecord</name>
    <message>
        <source>rekord wyniku musi mieć 11 pól oddzielonych znakiem |</source>
        <translation>запись результата должна состоять из 11 полей, разделённых знаком |</translation>
    </message>
    <message>
        <source>wynik musi być nieujemną liczbą całkowitą</source>
        <translation>результат должен быть неотрицательным целым числом</translation>
    </message>
    <message>
        <source>poziom gry nie zgadza się z liczbą kolorów kulek</source>
        <translation>уровень игры не соответствует числу цветов шариков</translation>
    </message>
    <message>
        <source>nieobsługiwana wersja gry</source>
        <translation>неподдерживаемая версия игры</translation>
    </message>
    <message>
        <source>nieznany kraj albo kod kraju niezgodny z jego nazwą</source>
        <translation>неизвестная страна или код страны, не совпадающий с её названием</translation>
    </message>
    <message>
        <source>imię gracza musi mieć od 1 do 30 znaków w UTF-8, w tym widoczne, bez znaku |, znaków sterujących i znaków zmiany kierunku tekstu</source>
        <translation>имя игрока должно содержать от 1 до 30 символов в UTF-8, в том числе видимые, без знака |, управляющих символов и символов смены направления текста</translation>
    </message>
    <message>
        <source>rok urodzenia może mieć najwyżej 4 znaki w UTF-8, bez znaku |, znaków sterujących i znaków zmiany kierunku tekstu</source>
        <translation>год рождения может содержать не больше 4 символов в UTF-8, без знака |, управляющих символов и символов смены направления текста</translation>
    </message>
    <message>
        <source>liczby kontrolne nie zgadzają się z wynikiem</source>
        <translation>контрольные числа не совпадают с результатом</translation>
    </message>
    <message>
        <source>zdjęcie musi być zapisane szesnastkowo (parzysta liczba cyfr 0-9, A-F)</source>
        <translation>фото должно быть записано в шестнадцатеричном виде (чётное число цифр 0-9, A-F)</translation>
    </message>
    <message>
        <source>zdjęcie nie jest obrazem JPEG</source>
        <translation>фото не является изображением JPEG</translation>
    </message>
    <message>
        <source>zdjęcie jest większe niż 64 KB</source>
        <translation>фото больше 64 КБ</translation>
    </message>
    <message>
        <source>pole 10 rekordu musi być puste albo zawierać zapis gry</source>
        <translation>поле 10 записи должно быть пустым или содержать запись игры</translation>
    </message>
</context>
<context>
    <name>ScoreService</name>
    <message>
        <source>Niedozwolona metoda.</source>
        <translation>Метод не разрешён.</translation>
    </message>
    <message>
        <source>Nieznany poziom gry.</source>
        <translation>Неизвестный уровень игры.</translation>
    </message>
    <message>
        <source>Niepoprawny identyfikator komputera.</source>
        <translation>Неверный идентификатор компьютера.</translation>
    </message>
    <message>
        <source>Nieznany kraj.</source>
        <translation>Неизвестная страна.</translation>
    </message>
    <message>
        <source>Lista wyników jest chwilowo niedostępna.</source>
        <translation>Список результатов сейчас недоступен.</translation>
    </message>
    <message>
        <source>Nie ma takiej strony.</source>
        <translation>Такой страницы нет.</translation>
    </message>
    <message>
        <source>Za dużo wysyłanych wyników. Spróbuj ponownie za minutę.</source>
        <translation>Слишком много отправленных результатов. Попробуй ещё раз через минуту.</translation>
    </message>
    <message>
        <source>Przesłane dane są za duże (najwyżej 512 KB).</source>
        <translation>Отправленные данные слишком велики (не больше 512 КБ).</translation>
    </message>
    <message>
        <source>Serwer wyników jest chwilowo niedostępny. Spróbuj ponownie później.</source>
        <translation>Сервер результатов сейчас недоступен. Попробуй ещё раз позже.</translation>
    </message>
    <message>
        <source>Niepoprawny numer zdjęcia.</source>
        <translation>Неверный номер фото.</translation>
    </message>
    <message>
        <source>Zdjęcie jest chwilowo niedostępne.</source>
        <translation>Фото сейчас недоступно.</translation>
    </message>
    <message>
        <source>Nie ma takiego zdjęcia.</source>
        <translation>Такого фото нет.</translation>
    </message>
    <message>
        <source>ten serwer przyjmuje tylko wyniki z powtórką gry</source>
        <translation>этот сервер принимает только результаты с записью игры</translation>
    </message>
    <message>
        <source>Serwer wyników nie zdążył sprawdzić powtórki gry. Spróbuj ponownie później.</source>
        <translation>Сервер результатов не успел проверить запись игры. Попробуй ещё раз позже.</translation>
    </message>
    <message>
        <source>powtórka gry jest uszkodzona</source>
        <translation>запись игры повреждена</translation>
    </message>
    <message>
        <source>sprawdzenie powtórki gry trwałoby zbyt długo</source>
        <translation>проверка записи игры заняла бы слишком много времени</translation>
    </message>
    <message>
        <source>powtórka gry nie zaczyna się od nowej gry</source>
        <translation>запись игры не начинается с новой игры</translation>
    </message>
    <message>
        <source>powtórka gry zawiera ruch, którego gra nie przyjmuje</source>
        <translation>запись игры содержит ход, который игра не принимает</translation>
    </message>
    <message>
        <source>powtórka gry nie kończy się razem z grą</source>
        <translation>запись игры не заканчивается вместе с игрой</translation>
    </message>
    <message>
        <source>powtórka gry daje inną liczbę punktów</source>
        <translation>запись игры даёт другое число очков</translation>
    </message>
    <message>
        <source>powtórka gry jest z innego poziomu</source>
        <translation>запись игры относится к другому уровню</translation>
    </message>
</context>
<context>
    <name>TopListPage</name>
    <message>
        <source>Normalny</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>7 kolorów kulek, bonusy</source>
        <translation>7 цветов шариков, бонусы</translation>
    </message>
    <message>
        <source>Treningowy</source>
        <translation>Тренировка</translation>
    </message>
    <message>
        <source>5 kolorów kulek, 10 minut</source>
        <translation>5 цветов шариков, 10 минут</translation>
    </message>
    <message>
        <source>Dla dzieci</source>
        <translation>Детский</translation>
    </message>
    <message>
        <source>3 kolory kulek</source>
        <translation>3 цвета шариков</translation>
    </message>
    <message>
        <source>Miejsce</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Gracz</source>
        <translation>Игрок</translation>
    </message>
    <message>
        <source>Kraj</source>
        <translation>Страна</translation>
    </message>
    <message>
        <source>Punkty</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>rocznik %1</source>
        <translation>%1 г. р.</translation>
    </message>
    <message>
        <source>Światowa lista najlepszych wyników gry Marblix: najlepsi gracze świata i każdego kraju na trzech poziomach gry.</source>
        <translation>Мировой список лучших результатов игры Marblix: лучшие игроки мира и каждой страны на трёх уровнях игры.</translation>
    </message>
    <message>
        <source>Światowa lista najlepszych wyników</source>
        <translation>Мировой список лучших результатов</translation>
    </message>
    <message>
        <source>Liczba osób online: %1</source>
        <translation>Игроков онлайн: %1</translation>
    </message>
    <message>
        <source>Marblix – światowa lista wyników</source>
        <translation>Marblix – мировой список результатов</translation>
    </message>
    <message>
        <source>Poziomy gry</source>
        <translation>Уровни игры</translation>
    </message>
    <message>
        <source>Pokaż</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Świat</source>
        <translation>Мир</translation>
    </message>
    <message>
        <source>najlepsza setka</source>
        <translation>лучшая сотня</translation>
    </message>
    <message>
        <source>Nikt jeszcze nie wysłał wyniku na tym poziomie. Twój może być pierwszy!</source>
        <translation>На этом уровне ещё никто не отправил результат. Твой может стать первым!</translation>
    </message>
    <message>
        <source>najlepsi w kraju</source>
        <translation>лучшие в стране</translation>
    </message>
    <message>
        <source>Z tego kraju nikt jeszcze nie wysłał wyniku na tym poziomie.</source>
        <translation>Из этой страны на этом уровне ещё никто не отправил результат.</translation>
    </message>
    <message>
        <source>Wyniki wysyła gra Marblix: Ustawienia → „Wyślij moje wyniki na Top Liste Internetową!”. Liczy się najlepszy wynik każdego gracza na każdym poziomie.</source>
        <translation>Результаты отправляет игра Marblix: Настройки → «Отправить мои результаты в интернет-Топ-лист!». Засчитывается лучший результат каждого игрока на каждом уровне.</translation>
    </message>
    <message>
        <source>Marblix – błąd %1</source>
        <translation>Marblix – ошибка %1</translation>
    </message>
    <message>
        <source>Błąd %1</source>
        <translation>Ошибка %1</translation>
    </message>
    <message>
        <source>Przejdź do listy wyników</source>
        <translation>Перейти к списку результатов</translation>
    </message>
    <message>
        <source>sprawdzony</source>
        <translation>проверен</translation>
    </message>
    <message>
        <source>Obejrzyj grę</source>
        <translation>Посмотреть игру</translation>
    </message>
</context>
<context>
    <name>UploadForm</name>
    <message>
        <source>Niepoprawnie zapisane dane formularza.</source>
        <translation>Неверно записанные данные формы.</translation>
    </message>
    <message>
        <source>Niepoprawnie zakodowane dane formularza.</source>
        <translation>Неверно закодированные данные формы.</translation>
    </message>
    <message>
        <source>Nieznane pole w przesłanych danych.</source>
        <translation>Неизвестное поле в отправленных данных.</translation>
    </message>
    <message>
        <source>Pole %1 występuje więcej niż raz.</source>
        <translation>Поле %1 встречается больше одного раза.</translation>
    </message>
    <message>
        <source>Brak identyfikatora komputera (pole mac).</source>
        <translation>Нет идентификатора компьютера (поле mac).</translation>
    </message>
    <message>
        <source>Niepoprawny identyfikator komputera.</source>
        <translation>Неверный идентификатор компьютера.</translation>
    </message>
    <message>
        <source>Odrzucono wynik %1 (%2 kolorów kulek): %3.</source>
        <translation>Результат %1 (цветов шариков: %2) отклонён: %3.</translation>
    </message>
    <message>
        <source>Brak wyników do wysłania.</source>
        <translation>Нет результатов для отправки.</translation>
    </message>
</context>
</TS>
