// Every invoice form layout printed for the third week's invoices on the forms' printer (a pseudo-terminal), each
// load reprinted from "ReImprimir Notas Fiscais" with the sale operation on that layout, read back as the matrix
// printer lays the forms out: each invoice's number, party, items and total on its form, and on the same lines of
// the form for every invoice (where the layout puts them, whatever the invoice).
#include "ImpressaoMes.h"
#include "MesDistribuidora.h"
#include "OperadorDia.h"
#include "TelasDia.h"

#include "framework/data/FormatoNumero.h"
#include "framework/routines/UnFormImpressoras.h"
#include "invoicing/printing/UnImprNF.h"
#include "tests/support/RespostasImpressao.h"

#include <QPlainTextEdit>
#include <QRegularExpression>

#include <algorithm>

namespace tavoren::cenario {

namespace {

// The invoice layouts of the forms, in the order their routines were written.
const int kLayoutsNota[] = {13, 15, 16, 25, 26, 18, 19, 20, 21, 28, 30, 23, 29, 22, 27, 38, 32, 33, 34, 35, 37, 31, 40};

// Accents folded and capitals, as the forms print a text.
QString Dobrado(const QString& t)
{
    QString r;
    for (const QChar c : t.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            r += c;
    return r.toUpper();
}

struct TNotaImpressa {
    int Numero = 0;
    QString Parte;            // its party's name, folded
    QStringList Itens;        // its items' descriptions, folded
    QList<int> Produtos;      // their products' codes, which a layout describing items by segment prints first
    QString Total;            // "1.234,56"
};

// Where a form puts an invoice: the lines (from 1) of its number, party, first item and total; what was not found
// is 0. The invoice's forms are the pages whose first number is its own.
struct TLinhasNota {
    int Numero = 0, Parte = 0, Item = 0, Total = 0;
    QStringList Faltam;
    QString Texto() const { return QStringLiteral("número %1, parte %2, item %3, total %4").arg(Numero).arg(Parte).arg(Item).arg(Total); }
    bool operator==(const TLinhasNota& o) const
    {
        return Numero == o.Numero && Parte == o.Parte && Item == o.Item && Total == o.Total;
    }
};

QRegularExpression NumeroNota(int numero)
{
    return QRegularExpression(QStringLiteral("(?<!\\d)0*%1(?!\\d)").arg(numero));
}

} // namespace

void TMesDistribuidora::formulariosMes()
{
    if (m_cargasImpressao.isEmpty())
        return;
    NoEscritorio();
    TOperadorDia operador;
    TImpressoraTerminal formularios(QStringLiteral("FORMULARIOS MES"));
    RegistrarDialogoImpressoras();
    operador.janelas.insert(QStringLiteral("FormImpressoras"), test::impressora(formularios.Porta()));
    QList<TNotaImpressa> notas;
    {
        TQuery q{QStringLiteral("select nfcod, nfnum, pardes, nfvc from "
                                "nf join par on parcod = nfparcod where nfpvcarcod = any(cast(:0 as integer[])) and "
                                "nfsta <> 'EX' and nfopnfcod = 500 order by nfnum")};
        QStringList cargas;
        for (int c : m_cargasImpressao)
            cargas << QString::number(c);
        q.Open(QVariantList{u'{' + cargas.join(u',') + u'}'});
        for (; !q.Eof(); q.Next()) {
            TNotaImpressa n{q.Fields(1).AsInteger(), Dobrado(q.Fields(2).AsString().trimmed())};
            n.Total = FormatFloat(QStringLiteral("#,##0.00"), q.Fields(3).AsFloat());
            TQuery i{QStringLiteral("select prodes, nfiprocod from nfi join pro on procod = nfiprocod where nfinfcod = :0 order by "
                                    "prodes")};
            i.Open(QVariantList{q.Fields(0).AsInteger()});
            for (; !i.Eof(); i.Next()) {
                n.Itens << Dobrado(i.Fields(0).AsString().trimmed());
                n.Produtos << i.Fields(1).AsInteger();
            }
            notas << n;
        }
    }
    const QString layoutAntes =
        valor(QStringLiteral("select eollaycod from eol where eolempparcod = 1 and eolopnfcod = 500"));
    QStringList resumo;
    for (const int layout : kLayoutsNota) {
        // The operation's form and its printer's line count (no layout register screen is driven).
        TQuery q{QStringLiteral(
            "insert into lay (laycod, laydes) values (:0, 'NOTA FISCAL FORMULARIO ' || :1) on conflict (laycod) do "
            "update set laydes = excluded.laydes")};
        q.SetParams(QVariantList{layout, QString::number(layout)});
        q.ExecSQL();
        TQuery el{QStringLiteral("insert into el (elempparcod, ellaycod, elnfnum, elnfserie, elimp, elqinf) values (1, "
                                 ":0, 0, '1', '', 20) on conflict do nothing")};
        el.SetParams(QVariantList{layout});
        el.ExecSQL();
        TQuery imp{QStringLiteral("update el set elimp = :0 where elempparcod = 1 and ellaycod = :1")};
        imp.SetParams(QVariantList{formularios.Porta(), layout});
        imp.ExecSQL();
        TQuery eol{QStringLiteral("update eol set eollaycod = :0 where eolempparcod = 1 and eolopnfcod = 500")};
        eol.SetParams(QVariantList{layout});
        eol.ExecSQL();
        operador.mensagens.clear();
        for (int carga : m_cargasImpressao) {
            QPointer<TFormImprNF> f = Abrir<TFormImprNF>("venfatreimprnf");
            f->setProperty("Tipo", QStringLiteral("R"));
            f->FormShow();
            Digitar(f.data(), "EditCar", QString::number(carga));
            f->Memo1->setPlainText(QStringLiteral("CONFERENCIA DO LAYOUT %1").arg(layout));
            Clicar(f.data(), "tbImprimir");
            delete f.data();
        }
        const QByteArray impresso = formularios.Recebido();
        GravarPaginas(Artefato(QStringLiteral("notas-layout%1.txt").arg(layout),
                               QStringLiteral("as notas da semana 3 no formulário do layout %1, na impressora de "
                                              "formulários, página a página")
                                   .arg(layout)),
                      impresso);
        const test::TImpressoEscP p = test::LerEscP(impresso);
        // Each page belongs to the invoice whose number comes first on it.
        QHash<int, QList<int>> paginas;
        for (int pg = 0; pg < p.Paginas.size(); ++pg) {
            int primeira = -1, dona = 0;
            for (const TNotaImpressa& n : notas) {
                const QString texto = p.Paginas[pg].join(u'\n');
                const qsizetype at = texto.indexOf(NumeroNota(n.Numero));
                if (at >= 0 && (primeira < 0 || at < primeira))
                    primeira = int(at), dona = n.Numero;
            }
            if (dona)
                paginas[dona] << pg;
        }
        QList<TLinhasNota> linhas;
        for (const TNotaImpressa& n : notas) {
            TLinhasNota l;
            const QList<int> suas = paginas.value(n.Numero);
            if (suas.isEmpty()) {
                falha(QStringLiteral("formulário do layout %1: a nota %2 não foi impressa (%3)")
                          .arg(layout)
                          .arg(n.Numero)
                          .arg(operador.mensagens.join(QStringLiteral(" / "))));
                continue;
            }
            const QStringList primeira = p.Paginas[suas.first()], ultima = p.Paginas[suas.last()];
            QStringList todas;
            for (int pg : suas)
                todas << p.Paginas[pg];
            const auto achar = [](const QStringList& pagina, const auto& procura, int desde = 0) {
                for (int i = desde; i < pagina.size(); ++i)
                    if (procura(pagina[i]))
                        return i + 1;
                return 0;
            };
            l.Numero = achar(primeira, [&](const QString& t) { return t.contains(NumeroNota(n.Numero)); });
            l.Parte = achar(primeira, [&](const QString& t) { return Dobrado(t).contains(n.Parte.left(20)); });
            // An item's line: its description (a short one whole, not the start of another's), or its product's
            // code opening the line before a blank (the layouts that describe items by their segment) - not the
            // start of a CNPJ, nor an installment's number opening the installments' line, which a date follows.
            const auto linhaItem = [&](const QString& t, int i) {
                const QString& d = n.Itens[i];
                const QRegularExpression descricao(QRegularExpression::escape(d.left(12)) +
                                                   (d.size() <= 12 ? QStringLiteral("(?![0-9A-Z])") : QString()));
                return Dobrado(t).contains(descricao) ||
                       t.contains(QRegularExpression(
                           QStringLiteral("^\\s*0*%1(?=\\s)(?!\\s+-?\\s*\\d\\d/\\d\\d/\\d{4})").arg(n.Produtos[i])));
            };
            // The item lines start where the first of them is, below the party, in whatever order the layout sorts
            // them.
            l.Item = achar(
                primeira,
                [&](const QString& t) {
                    for (int i = 0; i < n.Itens.size(); ++i)
                        if (linhaItem(t, i))
                            return true;
                    return false;
                },
                l.Parte);
            for (int i = ultima.size(); i > 0; --i)
                if (ultima[i - 1].contains(n.Total)) {
                    l.Total = i;
                    break;
                }
            // Every item on its forms.
            for (int i = 0; i < n.Itens.size(); ++i)
                if (std::none_of(todas.begin(), todas.end(), [&](const QString& t) { return linhaItem(t, i); }))
                    l.Faltam << n.Itens[i];
            if (!l.Numero || !l.Parte || !l.Item || !l.Total || !l.Faltam.isEmpty())
                falha(QStringLiteral("formulário do layout %1, nota %2: %3%4")
                          .arg(layout)
                          .arg(n.Numero)
                          .arg(l.Texto(), l.Faltam.isEmpty() ? QString()
                                                              : QStringLiteral("; itens ausentes: ") +
                                                                    l.Faltam.join(QStringLiteral(", "))));
            linhas << l;
        }
        for (const TLinhasNota& l : linhas)
            if (!(l == linhas.first()))
                falha(QStringLiteral("formulário do layout %1: linhas diferentes por nota (%2 / %3)")
                          .arg(layout)
                          .arg(linhas.first().Texto(), l.Texto()));
        if (!linhas.isEmpty())
            resumo << QStringLiteral("%1 (%2)").arg(layout).arg(linhas.first().Texto());
    }
    TQuery volta{QStringLiteral("update eol set eollaycod = :0 where eolempparcod = 1 and eolopnfcod = 500")};
    volta.SetParams(QVariantList{layoutAntes.toInt()});
    volta.ExecSQL();
    // The forms' printer goes with its terminal.
    TQuery{QStringLiteral("update el set elimp = '' where elempparcod = 1 and ellaycod in (%1)").arg([] {
        QStringList l;
        for (int c : kLayoutsNota)
            l << QString::number(c);
        return l.join(u',');
    }())}.ExecSQL();
    DefinirFabricaEscolhaImpressora({});
    m_relatorioFechamento << QStringLiteral("Formulários das notas (%1 notas da semana 3 em cada layout, linhas do "
                                            "formulário): ")
                                     .arg(notas.size()) +
                                 resumo.join(QStringLiteral("; "));
}

} // namespace tavoren::cenario
