/*
 * Works out the movable feasts from a computed Easter date, stores them as rows of the feriados
 * table, and reads that table back to find the working days of a month. The upkeep clears one old
 * year, then fills three through the generator, which calls the calculation once per feast. The
 * table is the only link between the writing and the reading side, so both must agree on how day,
 * month and year are written as text.
 */
#include "Feriados.h"

#include "DataSet.h"
#include "EventosConsulta.h"
#include "Sessao.h"

#include <QVariantList>

namespace tavoren {

namespace {
const char* const kFeriadosMoveis[] = {"CARNAVAL", "SEXTA-FEIRA SANTA", "PASCOA", "CORPUS CRISTI"};
// Days from Easter Sunday, index for index with the names above; both are read at Tipo - 1.
const int kDesvios[] = {-47, -2, 0, 60};
} // namespace

QDate CalcularFeriadoMovel(int Tipo, int Ano)
{
    // The fallback is a valid QDate, so isValid() does not reveal a wrong kind.
    if (Tipo < 1 || Tipo > 4)
        return QDate(1899, 12, 30);
    // Integer-only Gregorian Easter: n holds month and day together. For 2024, h = 4, l = 5, m = 0
    // and n = 123, so month 123 / 31 = 3 and day 123 % 31 + 1 = 31: 31 March, with Carnival 47
    // days earlier on 13 February.
    const int a = Ano % 19, b = Ano / 100, c = Ano % 100, d = b / 4, e = b % 4, f = (b + 8) / 25,
              g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4,
              l = (32 + 2 * e + 2 * i - h - k) % 7, m = (a + 11 * h + 22 * l) / 451, n = h + l - 7 * m + 114;
    return QDate(Ano, n / 31, n % 31 + 1).addDays(kDesvios[Tipo - 1]);
}

void GerarFeriadosMoveis(int Ano)
{
    const QString ano = QString::number(Ano);
    // A single movable row is enough for the whole year to count as present.
    if (ExisteRegistro(QStringLiteral("select fer_id from feriados where fer_fixo ='N' and fer_ano =:0 limit 1"), ano))
        return;
    for (int tipo = 1; tipo <= 4; ++tipo) {
        const QDate data = CalcularFeriadoMovel(tipo, Ano);
        // No columns are named, so the values follow the table's column order. Day and month go in
        // without a leading zero, as ObterDiasUteisMes compares the month as text ("2", not "02").
        ExecutarComando(QStringLiteral("insert into feriados values (nextval('seq_feriados'),:0,'N',:1,:2,:3) "
                                       "on conflict (fer_ano, fer_desc) where fer_fixo = 'N' do nothing"),
                        QVariantList{QString::fromLatin1(kFeriadosMoveis[tipo - 1]), QString::number(data.day()),
                                     QString::number(data.month()), ano});
    }
}

void ExcluirFeriadosAno(int Ano)
{
    ExecutarComando(QStringLiteral("delete from feriados where fer_ano = :0"), QString::number(Ano));
}

void AtualizarFeriadosMoveis()
{
    const int ano = ObterDataHoraServidor().date().year();
    // Only this one year is cleared; older rows stay.
    ExcluirFeriadosAno(ano - 2);
    for (int y : {ano, ano - 1, ano + 1})
        GerarFeriadosMoveis(y);
}

// The database does the set arithmetic: all days of the month, except weekly rest days united with
// holidays. A holiday row with a null or empty year applies to every year.
QList<int> ObterDiasUteisMes(int Ano, int Mes)
{
    const bool sabado = AbrirConsultaValor(QStringLiteral("select conf_trab_sabado from conf where confempparcod =:0"),
                                           Sessao().Empresa)
                            .toString()
                        == QLatin1String("S");
    const QDate inicio(Ano, Mes, 1);
    // Rows of a day that is no number ('2D', the second Sunday) are not days of the month here.
    TQuery q(QStringLiteral("select generate_series from generate_series(1,(date(:fim)-date(:inicio))+1) except "
                            "(select d from generate_series(1, 31) d where d <= extract(day from date(:fim)) and "
                            "extract(dow from make_date(:ano, :mes, d)) in ")
             + (sabado ? QStringLiteral("(0) ") : QStringLiteral("(0,6) "))
             + QStringLiteral("union select cast(fer_dia as int) from feriados "
                              "where (fer_ano is null or fer_ano = '' or fer_ano = cast(:ano as varchar)) and "
                              "(not fer_dia is null) and fer_dia ~ '^[0-9]+$' and (fer_mes = cast(:mes as varchar)) "
                              "group by fer_mes,fer_dia) order by generate_series"));
    // Values follow the order in which the markers first appear. Stepping back a day from the next
    // month's first gives the right end for leap years and December.
    q.Open(QVariantList{inicio.addMonths(1).addDays(-1), inicio, Ano, Mes});
    QList<int> dias;
    for (q.First(); !q.Eof(); q.Next())
        dias << q.Fields(0).AsInteger();
    return dias;
}

} // namespace tavoren
