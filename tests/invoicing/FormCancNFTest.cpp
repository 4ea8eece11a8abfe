// The invoice cancellation screen driven by its components: the listing of cancellable invoices, the screen's
// refusals and questions as one table, a cancellation that gives the stock back and keeps the reason, the order made
// available again, and the receipt printed to a port against its golden file.
#include "FaturamentoTeste.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/UnFormImpressoras.h"
#include "invoicing/cancellation/UnFormCancNF.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/FilaImpressaoDuplo.h"
#include "tests/support/ScriptedAnswers.h"

#include "framework/widgets/EventosMensagem.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSpinBox>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FormCancNFTest : public FaturamentoTeste {
protected:
    void SetUp() override
    {
        FaturamentoTeste::SetUp();
        // A management-only sale: the screen's invoices.
        sql("update opnf set opnfsta = 'G' where opnfcod = 500;"
            "update par set parfan = 'MERCADO', parcnpjcpf = '12345678000195', parierg = '0734567800121' where parcod "
            "= 50; update cli set cliruaent = 'QUADRA 1 LOTE 2', clibaient = 'CENTRO', clicepent = '70000000', "
            "clifoneent = '6133330000' where cliparcod = 50;"
            "insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedtvenc, lotedes, ltempparcod, "
            "ltestoque) values (1, 100, 'A', '2026-01-01', '2027-01-01', 'LOTE A', 1, 10);"
            "insert into estlote (estloteempparcod, estloteprocod, estlotelotecod, estloteqtde) values (1, 100, 1, 10);"
            "select setval('pv_pvcod_seq', 100)");
        // The real printer dialog over a queue stand-in of the machine.
        RegistrarDialogoImpressoras();
    }
    void TearDown() override
    {
        delete f.data();
        DefinirFabricaEscolhaImpressora({});
        FaturamentoTeste::TearDown();
    }
    int notaFaturada(int codigo)
    {
        pedido(codigo, 50, {{100, "5", "10.00"}, {101, "3", "7.50"}}, 2, 1);
        faturar(codigo);
        return valor(QStringLiteral("select nfcod from nf where nfpvcod = %1").arg(codigo)).toInt();
    }
    // The screen with the invoice taken through "&Novo".
    void abrir(int nota)
    {
        f = new TFormCancNF;
        MostrarAtiva(f);
        respostas.ResponderDialogo(escolherNaLista("nfcod", nota));
        clicar("tbNovo");
    }
    void clicar(const char* botao) { Achar<QToolButton>(f, botao)->click(); }
    // The printer dialog answered: the machine's queue chosen (or a file, or Cancel), two copies.
    static std::function<int(QWidget&)> impressora(const QString& escolha)
    {
        return [escolha](QWidget& janela) {
            auto& d = dynamic_cast<TFormImpressoras&>(janela);
            if (escolha == QLatin1String("<Arquivo>"))
                d.CheckArquivo->setChecked(true);
            else
                d.ComboImpressoras->setCurrentIndex(d.Portas.indexOf(escolha));
            d.SpinEdit1->setValue(2);
            (escolha.isEmpty() ? d.bbCancelar : d.bbOk)->click();
            return d.ModalResult();
        };
    }
    QString estoque()
    {
        return linhas("select estprocod, estqtde from est order by 1") + u'|'
               + linhas("select estlotelotecod, estloteqtde from estlote");
    }

    TFilaImpressaoDuplo fila;
    ScriptedAnswers respostas;
    QPointer<TFormCancNF> f;
};

// Only this company's valid invoices of management-only operations, issued by itself, neither coupons nor of series
// "ECF", newest issue first and then highest number.
TEST_F(FormCancNFTest, ListingShowsOnlyCancellableInvoices)
{
    const int valida = notaFaturada(1);
    sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp) values"
        " (501, 'VENDA FISCAL', 'S', 'A', 'VE', 'GC', 'NF'), (502, 'CUPOM', 'S', 'A', 'VE', 'G', 'CF');"
        "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao, nfdtemi) values"
        " (801, 1, 50, 1, '1', 500, 'FT', 'P', current_date + 1), (802, 1, 50, 2, '1', 500, 'FT', 'P', current_date + 1),"
        " (803, 1, 50, 3, '1', 500, 'EX', 'P', current_date), (804, 1, 50, 4, '1', 501, 'FT', 'P', current_date),"
        " (805, 1, 50, 5, '1', 500, 'FT', 'T', current_date), (806, 1, 50, 6, '1', 502, 'FT', 'P', current_date),"
        " (807, 1, 50, 7, 'ECF', 500, 'FT', 'P', current_date), (808, 3, 50, 8, '1', 500, 'FT', 'P', current_date)");
    f = new TFormCancNF;
    MostrarAtiva(f);
    QStringList vistas;
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& l = static_cast<TFormL2&>(w);
        for (l.QueryLoc.First(); !l.QueryLoc.Eof(); l.QueryLoc.Next())
            vistas << l.QueryLoc[u"nfcod"].AsString();
        return int(mrCancel);
    });
    clicar("tbNovo");
    EXPECT_EQ(vistas, (QStringList{"802", "801", QString::number(valida)}));
    EXPECT_FALSE(Achar<QToolButton>(f, "tbCancelar")->isEnabled());
}

// The screen's refusals and questions: nothing is written until the reason is typed and the cancellation confirmed.
TEST_F(FormCancNFTest, RefusalsAndQuestionsWriteNothing)
{
    const int nota = notaFaturada(1);
    abrir(nota);
    EXPECT_EQ(Achar(f, "EditCliDes")->text(), QStringLiteral("MERCADO CENTRAL LTDA"));
    EXPECT_EQ(Achar(f, "EditOpNFDes")->text(), QStringLiteral("VENDA"));
    EXPECT_TRUE(Achar<QToolButton>(f, "tbCancelar")->isEnabled());
    EXPECT_FALSE(Achar<QToolButton>(f, "tbImprimir")->isEnabled());
    EXPECT_FALSE(f->MemoObs->isReadOnly());
    EXPECT_TRUE(f->GroupBoxNFILotes->isVisible()) << "the first item's product used a batch";
    // The batches stand below a splitter, which goes with them for an item without batches.
    auto* divisao = Achar<QSplitter>(f, "Splitter1");
    ASSERT_EQ(divisao->indexOf(f->GroupBoxNFILotes), 1);
    const auto alca = [&] { // the splitter lays its panes out when events run
        QCoreApplication::sendPostedEvents();
        return divisao->handle(1)->isVisible();
    };
    EXPECT_TRUE(alca());
    f->QueryNFI.Next();
    EXPECT_FALSE(f->GroupBoxNFILotes->isVisible());
    EXPECT_FALSE(alca());
    f->QueryNFI.First();
    EXPECT_TRUE(alca());

    struct Caso {
        std::vector<int> respostas;
        const char* motivo;
        const char* preparo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {{mrNo}, "DESISTIU", "", "Deseja realmente cancelar esta nota fiscal?"},
        {{mrYes, mrOk}, "", "", "Informe o motivo do cancelamento."},
        {{mrYes, mrOk}, "DESISTIU", "update privesp set privespacao = 'X'; update nf set nfsta = nfsta",
         "Você não possui permissão para cancelar notas fiscais."},
        // another workstation cancelled it meanwhile
        {{mrYes, mrOk}, "DESISTIU", "update nf set nfsta = 'EX'", "Esta nota fical já está cancelada"},
    };
    Entrar(2, QStringLiteral("joao"));
    for (const Caso& c : casos) {
        if (*c.preparo)
            sql(c.preparo);
        for (int r : c.respostas)
            respostas.Responder(r);
        f->MemoObs->setPlainText(QString::fromUtf8(c.motivo));
        clicar("tbCancelar");
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_TRUE(Achar<QToolButton>(f, "tbCancelar")->isEnabled()) << "the same invoice stays chosen";
        if (c.mensagem == std::string_view("Informe o motivo do cancelamento.")) {
            EXPECT_TRUE(f->MemoObs->hasFocus());
        }
        sql("insert into privesp (privespusucod, privespacao) values (2, 'PERMITIR_CANCELAR_NF') on conflict do nothing");
    }
    EXPECT_EQ(valor("select count(*) from nfs where nfsnfsta = 'EX'"), QStringLiteral("0"));
    sql("update nf set nfsta = 'FT'");

    // Closing with the invoice chosen: Cancel keeps the screen and the invoice.
    respostas.Responder(mrCancel);
    f->close();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(Achar(f, "DBEdit8")->text(), QString::number(nota));
    // Esc asks before dropping the invoice.
    respostas.Responder(mrYes);
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_EQ(Achar(f, "EditCliDes")->text(), QString());
    EXPECT_TRUE(Achar<QToolButton>(f, "tbNovo")->isEnabled());
    EXPECT_FALSE(Achar<QToolButton>(f, "tbCancelar")->isEnabled());
}

// A cancellation: stock and batches back, the reason kept, the order offered again; the receipt printed to the port.
TEST_F(FormCancNFTest, CancellationGivesTheStockBackAndPrintsTheReceipt)
{
    const QString antes = estoque();
    const int nota = notaFaturada(1);
    sql("update nf set nfdtemi = '2026-12-17', nfcarcod = 12; update cprpg set cprpgdvenc = date '2027-01-16' + "
        "(cprpgcod - 1) * 30");
    abrir(nota);
    FotografarTela(f, {.Textos = {{"DBGridItens[0,0]", "100"}, {"DBGridLotes[0,0]", "1"}, {"DBEdit1", "0001001"}, {"DBEdit2", "1"}, {"Label_DBEdit1", "Número"}}});

    // Not cancelled yet: nothing to print.
    f->HabilitarBotoes(false);
    respostas.ResponderDialogo(impressora(fila.Fila())).Responder(mrOk);
    clicar("tbImprimir");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Não existe nada a ser impresso."));
    EXPECT_EQ(fila.Recebido(), QByteArray());
    f->HabilitarBotoes(true);

    f->MemoObs->setPlainText(QStringLiteral("CLIENTE DESISTIU"));
    respostas.Responder(mrYes).Responder(mrYes).Responder(mrOk).Responder(mrOk);
    clicar("tbCancelar");
    const QStringList vistas = respostas.TextosMensagens();
    ASSERT_GE(vistas.size(), 2);
    EXPECT_TRUE(vistas[vistas.size() - 2].contains(QStringLiteral(" - Novo pedido: "))) << vistas.join(u'|').toStdString();
    EXPECT_EQ(vistas.last(), QStringLiteral("Nota Fiscal Cancelada com sucesso"));
    EXPECT_EQ(estoque(), antes);
    EXPECT_EQ(linhas("select nfsta from nf"), QStringLiteral("EX"));
    EXPECT_EQ(linhas("select nfsobs from nfs where nfsnfsta = 'EX'"),
              QStringLiteral("Cancelamento de Nota fiscal [v20.10.01.01] - CLIENTE DESISTIU"));
    EXPECT_EQ(linhas("select pvsta from pv where pvcod = 1"), QStringLiteral("EX"));
    EXPECT_FALSE(Achar<QToolButton>(f, "tbCancelar")->isEnabled());
    ASSERT_TRUE(Achar<QToolButton>(f, "tbImprimir")->isEnabled()) << "the cancelled invoice stays on view";

    // Cancel prints nothing; the queue gets the receipt twice; "<Arquivo>" writes it on the desktop.
    respostas.ResponderDialogo(impressora(QString()));
    clicar("tbImprimir");
    EXPECT_EQ(fila.Recebido(), QByteArray());
    respostas.ResponderDialogo(impressora(fila.Fila()));
    clicar("tbImprimir");
    const QByteArray recebido = fila.Recebido();
    ASSERT_EQ(recebido.size() % 2, 0);
    const QByteArray obtido = recebido.left(recebido.size() / 2);
    EXPECT_EQ(recebido, obtido + obtido);
    respostas.ResponderDialogo(impressora(QStringLiteral("<Arquivo>")));
    clicar("tbImprimir");
    QFile arquivo(ObterPastaDesktop() + QStringLiteral("/CancelamentoNF.txt"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), obtido);
    QFile golden(CaminhoFonte(TAVOREN_GOLDEN "/comprovante_cancelamento.prn"));
    if (qEnvironmentVariableIsSet("TAVOREN_GRAVAR_GOLDEN") && golden.open(QIODevice::WriteOnly))
        golden.write(obtido);
    golden.close();
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(obtido, golden.readAll());
}

} // namespace
