#pragma once
// What the goods entry's tests share: a grocery line of three products (rice in bales, beans in boxes and bales,
// oil whose main box is not for entry), their packagings and stock rows in company 1, and the PIS/COFINS codes by
// which the products' CST 01 enters as 50 when bought and as 98 when returned; and the typing of an entry on the
// goods entry screen (its tests and those that return what it entered).

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "goods/entry/UnFormNF.h"
#include "tests/support/Digitacao.h"

#include <QAbstractButton>
#include <QDate>
#include <QLineEdit>
#include <QTest>

#include <utility>
#include <vector>

namespace tavoren::test {

inline constexpr const char* kCadastrosEntrada =
    "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
    "insert into unidade (uncod, undes) values ('FD', 'FARDO'), ('CX', 'CAIXA') on conflict do nothing;"
    "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
    "insert into pro (procod, prodes, proref, promarcascod, prodeppcod, proncm) values"
    " (100, 'ARROZ', 'ARZ5', 1, 1, '10063021'), (101, 'FEIJAO', 'FJ1', 1, 1, '07133319'),"
    " (102, 'OLEO', 'OL9', 1, 1, '15079011');"
    "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvedispentr, uvecodbar) values"
    " (1, 100, 'P', 'FARDO 5KG', 'FD', 6, 'S', '7891000000011'),"
    " (2, 101, 'P', 'CAIXA', 'CX', 12, 'S', '7891000000028'),"
    " (3, 101, 'V', 'FARDO', 'FD', 6, 'S', '7891000000028'),"
    " (5, 102, 'P', 'CAIXA 6', 'CX', 6, 'N', '7891000000059'),"
    " (6, 102, 'V', 'MEIA UNIDADE', 'UN', 0.5, 'S', '7891000000066');"
    "insert into est (estempparcod, estprocod, estqtde, estcustoreal, estcustocompra, estcstpiscofinscod) values"
    " (1, 100, 0, 2.5, 0, '01'), (1, 101, 0, 4, 0, '01'), (1, 102, 0, 1, 0, '01');"
    "insert into regtrib (regtribcod) values (1) on conflict do nothing;"
    "update emp set empregtribcod = 1 where empparcod = 1;"
    "insert into cstpiscofins (cstpiscofins_cod, cstpiscofins_regtribcod, cstpiscofins_nat, cstpiscofins_aliq_pis,"
    " cstpiscofins_aliq_cofins, cstpiscofins_cstcompra, cstpiscofins_cstdevol) values"
    " ('01', 1, 'S', 0, 0, '50', '98'), ('50', 1, 'E', 1.65, 7.6, null, null), ('98', 1, 'E', 0, 0, null, null)"
    " on conflict (cstpiscofins_cod, cstpiscofins_regtribcod) do update set cstpiscofins_aliq_pis ="
    " excluded.cstpiscofins_aliq_pis, cstpiscofins_aliq_cofins = excluded.cstpiscofins_aliq_cofins,"
    " cstpiscofins_cstcompra = excluded.cstpiscofins_cstcompra, cstpiscofins_cstdevol ="
    " excluded.cstpiscofins_cstdevol;";

// An access key of a supplier's NF-e with that series and number (the check digit computed, or a wrong one).
inline QString ChaveEntrada(const char* serie, const char* numero, bool digitoCerto = true)
{
    const QString base = QStringLiteral("52261211222333000181") + QStringLiteral("55") + QString::fromLatin1(serie) +
                         QString::fromLatin1(numero) + QStringLiteral("1") + QStringLiteral("12345678");
    const int dv = CalcularDigitoModulo11(base).toInt();
    return base + QString::number(digitoCerto ? dv : (dv + 1) % 10);
}

// A new entry of the operation and supplier (typed by CNPJ).
inline void NovaEntrada(TFormNF* f, int operacao, const char* cnpj)
{
    if (f->QueryNF.IsEditing())
        f->QueryNF.Cancel(); // Esc's answer
    Achar<QAbstractButton>(f, "tbNovo")->click();
    f->QueryNF[u"nfopnfcod"].SetAsInteger(operacao);
    f->EditCNPJEnter();
    f->EditCNPJ->setText(QString::fromLatin1(cnpj));
    f->EditCNPJExit();
}

// An item typed in the panel: product by the current search mode, then quantity, value and ICMS (12 % of the
// value); Enter in the last edit adds it.
inline void ItemEntrada(TFormNF* f, const char* produto, const char* qtde, const char* valor, const char* cst = "000",
                        const char* st = "")
{
    f->Edit10->setText(QString::fromLatin1(produto));
    f->Edit10Exit();
    f->EditQtde->setText(QString::fromLatin1(qtde));
    f->EditValor->setText(QString::fromLatin1(valor));
    f->EditValorExit();
    f->EditCST->setText(QString::fromLatin1(cst));
    f->EditCFOP->setText(QStringLiteral("1102"));
    f->EditBCICMS->setText(QString::fromLatin1(valor));
    f->EditAliqICMS->setText(QStringLiteral("12"));
    f->EditAliqICMSExit(); // leaving the rate: the ICMS value and "other"
    f->EditVLICMSST->setText(QString::fromLatin1(st));
    f->EditDespNRat->setFocus();
    QTest::keyClick(f->EditDespNRat, Qt::Key_Return);
}

// The header of an entry ready to save, its totals as given (value, ICMS base and ICMS): its number in the
// supplier's key, series 1, CIF, and its installments (number and value, a month apart, collection type 1).
inline void CabecalhoEntrada(TFormNF* f, int numero, const std::vector<std::pair<int, const char*>>& parcelas,
                             double valor = 100, double icms = 12)
{
    TDataSet& nf = f->QueryNF;
    nf[u"nfnum"].SetAsInteger(numero);
    nf[u"nfserie"].SetAsString(QStringLiteral("1"));
    nf[u"nftipofrete"].SetAsString(QStringLiteral("C"));
    nf[u"nfvl"].SetAsFloat(valor);
    nf[u"nfvlpro"].SetAsFloat(valor);
    nf[u"nfbcicms"].SetAsFloat(valor);
    nf[u"nfvlicms"].SetAsFloat(icms);
    f->QueryNFE.Edit();
    f->QueryNFE[u"nfechave"].SetAsString(
        ChaveEntrada("001", QString::number(numero).rightJustified(9, QLatin1Char('0')).toLatin1().constData()));
    const QDate dia = ObterDataHoraServidor().date();
    for (const auto& [p, v] : parcelas) {
        Achar<QLineEdit>(f, "EditCprpgCod")->setText(QString::number(p));
        Achar<QLineEdit>(f, "EditTCCod")->setText(QStringLiteral("1"));
        Achar<QLineEdit>(f, "EditCprpgValor")->setText(QString::fromLatin1(v));
        Achar<QLineEdit>(f, "MkVenc")->setText(dia.addDays(30 * p).toString(QStringLiteral("dd/MM/yyyy")));
        f->IncluiCondicoes();
    }
}

} // namespace tavoren::test
