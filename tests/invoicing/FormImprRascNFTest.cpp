// The draft selection screen "Imprimir Rascunho": what it hands the print manager for each way of naming the
// invoices (a load, an order, an invoice confirmed by its number, the model), and which invoices that selects; what
// it refuses before anything opens (nothing typed, a bad formula, a pasted list, a number never confirmed); the
// code edits' keys; its picture for docs/printing.md.
#include "FaturamentoTeste.h"

#include "invoicing/printing/UnImprRascNF.h"
#include "printing/manager/EventosLayoutsNativos.h"
#include "printing/manager/FiltroImpressao.h"
#include "tests/support/Digitacao.h"
#include "tests/support/EscolhaLista.h"
#include "tests/support/ScriptedAnswers.h"

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/data/Sessao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/EventosMensagem.h"

#include <QComboBox>

#include <algorithm>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FormImprRascNFTest : public FaturamentoTeste {
protected:
    void SetUp() override
    {
        FaturamentoTeste::SetUp();
        // Load 10 with a fiscal sale (order 1, "GC") and a management one (order 2, "G"); order 3 of no load; a
        // deleted invoice on load 10 (order 4) that no selection may take.
        sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnfcpr) values"
            " (501, 'VENDA GERENCIAL', 'S', 'A', 'VE', 'G', 'NF', 'S');"
            "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 501, 1);"
            "insert into par (parcod, pardes, parfan, parsit) values (60, 'JOSE MOTORISTA', 'JOSE', 'A');"
            "insert into car (carcod, carempparcod, carnum, carsta, carmotparcod, carcadhorario) values"
            " (10, 1, 1, 'FT', 60, now())");
        for (int p = 1; p <= 4; ++p) {
            pedido(p, 50, {{100, "1", "10.00"}});
            faturar(p);
        }
        sql("update nf set nfopnfcod = 501 where nfpvcod = 2;"
            "update nf set nfcarcod = 10 where nfpvcod in (1, 2, 4);"
            "update nf set nfsta = 'EX' where nfpvcod = 4;"
            "update pv set pvsta = 'FT' where pvcod in (1, 2, 3, 4)");
        DefinirFabricaGerenciadorImpressao([this](const QString& operacao, const QString& parametros) {
            aberturas << operacao + u' ' + parametros;
            return std::make_unique<QWidget>();
        });
    }
    void TearDown() override
    {
        delete f.data();
        DefinirFabricaGerenciadorImpressao(nullptr);
        FaturamentoTeste::TearDown();
    }
    TFormImprRascNF* abrir()
    {
        f = new TFormImprRascNF;
        MostrarAtiva(f);
        return f;
    }
    // The orders of the invoices the drafts' selection takes for a parameter text.
    QStringList pedidosSelecionados(const QString& parametros)
    {
        QVariantList valores;
        TQuery q(MontarSQLRascunhoNF(MontarFiltroSQL(parametros), valores) + QStringLiteral(" order by nfpvcod"));
        q.Open(valores);
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q[u"nfpvcod"].AsString();
        return r;
    }
    QString nfcod(int pedido) { return valor(QStringLiteral("select nfcod from nf where nfpvcod = %1").arg(pedido)); }
    QString nfnum(int pedido) { return valor(QStringLiteral("select nfnum from nf where nfpvcod = %1").arg(pedido)); }
    QPointer<TFormImprRascNF> f;
    QStringList aberturas;
};

// What reaches the print manager for each way of naming the invoices, and the invoices it selects: a load alone
// takes every live invoice of it; "DANFE" its fiscal ones, "RASCUNHO" the others; an order its invoices; an invoice
// by the key its number's check filled in when the edit was left.
TEST_F(FormImprRascNFTest, WhatThePrintManagerReceivesAndSelects)
{
    struct Caso {
        const char* nome;
        QString carga, pedido, numero;
        int modelo;
        QString parametros;
        QStringList pedidos;
    };
    const QList<Caso> casos{
        {"a load, every model", "10", "", "", 0, "P_CARCOD=10&P_NFCOD=0&P_PVCOD=0&P_STA=0", {"1", "2"}},
        {"a load, DANFE", "10", "", "", 2, "P_CARCOD=10&P_NFCOD=0&P_PVCOD=0&P_STA=2", {"1"}},
        {"a load, RASCUNHO", "0010", "", "", 1, "P_CARCOD=10&P_NFCOD=0&P_PVCOD=0&P_STA=1", {"2"}},
        {"an order", "", "3", "", 0, "P_CARCOD=0&P_NFCOD=0&P_PVCOD=3&P_STA=0", {"3"}},
        {"an invoice confirmed", "", "", nfnum(2), 0,
         "P_CARCOD=0&P_NFCOD=" + nfcod(2) + "&P_PVCOD=0&P_STA=0", {"2"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ScriptedAnswers respostas;
        respostas.AceitarAvisos();
        aberturas.clear();
        abrir();
        FocarEDigitar(f->EditCar, c.carga);
        FocarEDigitar(f->EditPed, c.pedido);
        FocarEDigitar(f->EditNum, c.numero);
        f->CBModelo->setFocus(); // the number's check on leaving its edit
        f->CBModelo->setCurrentIndex(c.modelo);
        if (!c.numero.isEmpty()) {
            EXPECT_EQ(f->EditNFCod->text(), nfcod(2));
            EXPECT_EQ(f->EditSerie->text(), QStringLiteral("1"));
        }
        respostas.ResponderDialogo(int(mrCancel)); // the print manager
        f->tbImprimir->click();
        EXPECT_EQ(respostas.TextosMensagens(), QStringList());
        ASSERT_EQ(aberturas, QStringList{QStringLiteral("RASCUNHO_NF ") + c.parametros});
        EXPECT_EQ(pedidosSelecionados(c.parametros), c.pedidos);
        EXPECT_TRUE(f->tbImprimir->isEnabled() && f->Panel1->isEnabled()) << "enabled again";
        delete f.data();
    }
}

// What is refused with a message before the print manager opens: nothing typed; a text the formula check refuses; a
// formula that is not one code (a pasted list, a range), which the print manager would take as 0, no condition; an
// invoice number typed but never confirmed, whose empty key would select every live invoice of the company.
TEST_F(FormImprRascNFTest, RefusalsOpenNothing)
{
    struct Caso {
        const char* nome;
        QString carga, pedido, numero;
        QString mensagem;
    };
    const QList<Caso> casos{
        {"nothing typed", "", "", "", "Informe a fórmula corretamente."},
        {"a bad formula", "1-2-3", "", "", "Sintaxe da fórmula incorreta."},
        {"a pasted list with a comma", "12,15", "", "", "Sintaxe da fórmula incorreta."},
        {"a pasted list of loads", "12;15", "", "", "Informe um carregamento só, pelo seu código: \"12;15\" não é um código."},
        {"a range of orders", "", "1-3", "", "Informe um pedido só, pelo seu código: \"1-3\" não é um código."},
        {"a load 0", "0", "", "", "Informe um carregamento só, pelo seu código: \"0\" não é um código."},
        {"a number never confirmed", "", "", nfnum(1),
         "Confirme a nota fiscal " + nfnum(1) + ": escolha-a na listagem ou saia do campo com o número para que a "
         "série e o código sejam preenchidos."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ScriptedAnswers respostas;
        respostas.AceitarAvisos();
        aberturas.clear();
        abrir();
        // Pasted, not typed: no key filter, no check on leaving.
        f->EditCar->setText(c.carga);
        f->EditPed->setText(c.pedido);
        f->EditNum->setText(c.numero);
        f->tbImprimir->click();
        EXPECT_EQ(respostas.TextosMensagens(), QStringList{c.mensagem});
        EXPECT_TRUE(aberturas.isEmpty()) << aberturas.join(u'|').toStdString();
        EXPECT_TRUE(f->tbImprimir->isEnabled() && f->tbSair->isEnabled() && f->Panel1->isEnabled());
        delete f.data();
    }
}

// The code edits take digits and commas only; the number's check fills its series and key, which are blanked when
// the number changes and never typed into.
TEST_F(FormImprRascNFTest, TheCodeEdits)
{
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    abrir();
    FocarEDigitar(f->EditCar, QStringLiteral("1a2,3.X"));
    EXPECT_EQ(f->EditCar->text(), QStringLiteral("12,3"));
    FocarEDigitar(f->EditNum, nfnum(3));
    f->EditPed->setFocus();
    EXPECT_EQ(f->EditNFCod->text(), nfcod(3));
    f->EditNum->setFocus();
    Digitar(f->EditNum, QStringLiteral("9"));
    EXPECT_TRUE(f->EditNFCod->text().isEmpty());
    EXPECT_TRUE(f->EditSerie->text().isEmpty());
    EXPECT_TRUE(f->EditSerie->isReadOnly() && f->EditNFCod->isReadOnly());
    // The number's list fills the number, its series and its key.
    f->EditNum->clear();
    respostas.ResponderDialogo(EscolherNaLista("Codigo", {nfcod(2).toInt()}));
    f->Componentes.Controle<QToolButton>(QStringLiteral("bbLNum"))->click();
    EXPECT_EQ(f->EditNum->text(), nfnum(2));
    EXPECT_EQ(f->EditSerie->text(), QStringLiteral("1"));
    EXPECT_EQ(f->EditNFCod->text(), nfcod(2));
}

// The three lists offer only what holds a live outgoing invoice of the session's company: load 10 (not load 11,
// which has none), order 3 (not order 4, whose only invoice is deleted), the numbers of live invoices; the company is
// bound, so another company's session finds none of them.
TEST_F(FormImprRascNFTest, TheListsOfferOnlyWhatHasALiveInvoice)
{
    sql("insert into car (carcod, carempparcod, carnum, carsta) values (11, 1, 2, 'MT')");
    struct Caso {
        const TLookup& lista;
        QString codigo;
        bool oferecido;
    };
    const QList<Caso> casos{
        {Lookups::CarregamentoRascunho, "10", true},  {Lookups::CarregamentoRascunho, "11", false},
        {Lookups::PedidoRascunho, "3", true},         {Lookups::PedidoRascunho, "4", false},
        {Lookups::NotaFiscalRascunho, nfnum(1), true}, {Lookups::NotaFiscalRascunho, nfnum(4), false},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(c.lista.Existe(c.codigo), c.oferecido) << c.codigo.toStdString();
        TQuery lista(c.lista.Listagem().SQL());
        lista.Open(ValoresPorNumeroMarcador(lista.SQL(), QVariantList{QStringLiteral("%")} + c.lista.Valores()));
        QList<qint64> codigos;
        for (lista.First(); !lista.Eof(); lista.Next())
            codigos << lista.Fields(0).AsLargeInt();
        EXPECT_EQ(codigos.contains(c.codigo.toLongLong()), c.oferecido) << c.codigo.toStdString();
        EXPECT_TRUE(std::is_sorted(codigos.rbegin(), codigos.rend())) << "the newest first";
    }
    EXPECT_EQ(Lookups::NotaFiscalRascunho.Descricoes(nfnum(2)), (QStringList{QStringLiteral("1"), nfcod(2)}));
    Sessao().Empresa = 2;
    for (const Caso& c : casos)
        EXPECT_FALSE(c.lista.Existe(c.codigo)) << "another company: " << c.codigo.toStdString();
    Sessao().Empresa = 1;
}

// The screen as its user finds it from the menu, a load typed and the fiscal invoices chosen (TAVOREN_CAPTURA: the
// picture of docs/printing.md).
TEST_F(FormImprRascNFTest, ScreenRenders)
{
    abrir();
    FocarEDigitar(f->EditCar, QStringLiteral("10"));
    f->CBModelo->setCurrentIndex(2);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Imprimir Rascunho"));
    FotografarTela(f, TRetrato{.Textos = {{"EditCar", "10"}, {"tbImprimir", "&Imprimir"}}});
}

} // namespace
