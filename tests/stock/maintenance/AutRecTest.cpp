// The receipt authorisation: an entry invoice of 70 products found by number, series and supplier and printed on a
// matrix printer - the bytes of a copy against their golden file (two pages: the header and the invoice's block again
// atop the second, the closing block where it fits) - three copies each a run of its own from page 1, and the search's
// refusals as one table.
#include "ManutencaoEstoqueTeste.h"

#include "framework/routines/UnFormImpressoras.h"
#include "framework/widgets/EventosMensagem.h"
#include "stock/maintenance/UnAutRec.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/FilaImpressaoDuplo.h"
#include "tests/support/GoldenTeste.h"
#include "tests/support/PaginasEscP.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSpinBox>
#include <QComboBox>

using namespace tavoren;
using namespace tavoren::test;
using namespace Qt::StringLiterals;

namespace {

// Fixture around one receipt authorisation screen. The tests fill its filter through filtro,
// search, then either render the text directly or press the print button, and compare the bytes.
class AutRecTest : public ManutencaoEstoqueTeste {
protected:
    void SetUp() override
    {
        ManutencaoEstoqueTeste::SetUp();
        // Line g of invoice 4512 holds one unit of product 200 + g, so 201 to 270, which is enough
        // to spill onto a second page. Invoice 4513 sits under an 'S' operation and gets no lines.
        sql("update par set pardes = 'DISTRIBUIDORA TAVOREN LTDA' where parcod = 1;"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta) values"
            " (910, 'COMPRA', 'E', 'A', 'CO', 'GC'), (920, 'VENDA', 'S', 'A', 'VE', 'GC');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, prosegcod, prossegcod, proqem, proncm)"
            " select 200 + g, 'PRODUTO ' || g, 1, 1, 1 + mod(g, 2), 1 + mod(g, 2), 1, '10063021' from generate_series(1, 70) g;"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao, nfdtemi,"
            " nfcadhorario, nfdlan) values (9101, 1, 60, 4512, '1', 910, 'NA', 'T', '2026-12-01', '2026-12-01 09:00',"
            " '2026-12-01'), (9102, 1, 60, 4513, '1', 920, 'FT', 'P', '2026-12-01', '2026-12-01 09:00', '2026-12-01');"
            "insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiuvecod,"
            " nfiqtde, nfiuvemult) select 9101, 1, 60, 4512, '1', g, 200 + g, 1000, 1, 1 from generate_series(1, 70) g;");
    }
    void TearDown() override
    {
        // The screen goes before the base fixture is torn down. The QPointer reads null if the
        // screen is already gone, and deleting null does nothing.
        delete m_tela.data();
        ManutencaoEstoqueTeste::TearDown();
    }
    TFormAutRec* abrir()
    {
        // The QPointer doesn't own the screen, so call this once per test: a second call would
        // leave the first screen undeleted.
        m_tela = new TFormAutRec;
        MostrarAtiva(m_tela);
        return m_tela;
    }
    static void filtro(TFormAutRec* f, const char* nota, const char* serie, const char* fornecedor)
    {
        f->EditNF->setText(QString::fromLatin1(nota));
        f->EditSerie->setText(QString::fromLatin1(serie));
        // setText moves no focus. The supplier field must hold it first, or focusing EditNF below
        // would not count as leaving the field.
        f->EditFornCod->setFocus();
        f->EditFornCod->setText(QString::fromLatin1(fornecedor));
        f->EditNF->setFocus(); // the supplier's code left: its name looked up
    }
    // The emission's date and time of a copy replaced by the golden file's, to compare a copy printed now.
    static QByteArray fixarEmissao(QByteArray copia)
    {
        // Latin-1 maps each byte to one character and back, so the printer's control bytes survive
        // the text replacement.
        QString t = QString::fromLatin1(copia);
        t.replace(QRegularExpression(u"Emissao: +\\d\\d/\\d\\d/\\d{4}"_s), u"Emissao:   28/12/2026"_s);
        t.replace(QRegularExpression(u"Hora\\.\\.\\.: +\\d\\d:\\d\\d:\\d\\d"_s), u"Hora...:     10:20:30"_s);
        return t.toLatin1();
    }
    QPointer<TFormAutRec> m_tela;
};

// The same date and time are written out as literals in fixarEmissao; change them together, or the
// copies stop matching.
const QDateTime kEmissao(QDate(2026, 12, 28), QTime(10, 20, 30));

TEST_F(AutRecTest, SeventyItemsPrintOnTwoPagesAsTheGoldenFileHoldsThem)
{
    Entrar(2, u"tavoren"_s);
    auto* f = abrir();
    filtro(f, "4512", "1", "60");
    EXPECT_EQ(f->EditFornDes->text(), u"FORNECEDOR UM"_s);
    f->tbSelecionar->click();
    ASSERT_EQ(f->QueryNF.RecordCount(), 1);
    EXPECT_EQ(f->QueryNFI.RecordCount(), 70);
    EXPECT_TRUE(f->tbImprimir->isEnabled());
    FotografarTela(f, {.Textos = {{"DBGridNF[0,0]", u"4512"_s}, {"DBGridNFI[0,1]", u"LIQUIDOS MARCA CAIXA"_s}}});

    TFilaImpressaoDuplo fila;
    // Rendered straight into a test queue with a fixed emission time, so the bytes don't depend on
    // the clock.
    const QByteArray copia = TextoImpressao(fila.Fila(), u"x.txt"_s, [&](TImpressaoTexto& run) {
        EscreverAutorizacaoRecebimento(run, f->LerAutorizacao(kEmissao));
    });
    ConferirGolden(copia, CaminhoFonte(TAVOREN_GOLDEN "/autorizacao-recebimento-70-itens.prn"));
    const TImpressoEscP impresso = LerEscP(copia);
    EXPECT_EQ(impresso.Configuracao,
              (QStringList{u"ESC x 0"_s, u"ESC P"_s, u"ESC SI"_s, u"ESC 2"_s, u"ESC O"_s, u"ESC + 66"_s}));
    // Asserted rather than expected, because the lines below index both pages.
    ASSERT_EQ(impresso.Avancos, 2) << "a page break and the final form feed";
    const QStringList primeira = impresso.Paginas[0], segunda = impresso.Paginas[1];
    EXPECT_EQ(primeira.size(), 60);
    EXPECT_TRUE(primeira[0].contains(u"Pagina: 0001 Emissao:"_s)) << primeira[0].toStdString();
    EXPECT_TRUE(segunda[0].contains(u"Pagina: 0002"_s));
    EXPECT_TRUE(segunda[6].startsWith(u"4512-1"_s)) << "the invoice's block again atop the second page";
    // Each product row carries one run of underscores to be filled in, so the two pages together
    // must give 70: a row lost or repeated at the page break changes the sum.
    EXPECT_EQ(primeira.filter(u"_________________"_s).size() + segunda.filter(u"_________________"_s).size(), 70);
    EXPECT_TRUE(segunda.last().startsWith(u"-----"_s) || segunda[segunda.size() - 2].startsWith(u"-----"_s));
}

TEST_F(AutRecTest, ThreeCopiesAreThreeRunsEachFromPageOne)
{
    RegistrarDialogoImpressoras();
    // A shared_ptr built with a deleter calls it even for a null pointer, so the factory is reset
    // however the test ends, a failed ASSERT included.
    const std::shared_ptr<void> desfazer(nullptr, [](void*) { DefinirFabricaEscolhaImpressora({}); });
    auto* f = abrir();
    filtro(f, "4512", "1", "60");
    f->tbSelecionar->click();
    // The expected copy goes through a queue of its own, so that fila receives only what the print
    // button sends.
    const QByteArray esperada = [&] {
        TFilaImpressaoDuplo outra(u"fila_esperada"_s);
        return TextoImpressao(outra.Fila(), u"x.txt"_s, [&](TImpressaoTexto& run) {
            EscreverAutorizacaoRecebimento(run, f->LerAutorizacao(kEmissao));
        });
    }();
    TFilaImpressaoDuplo fila;
    // Scripted before the click, since the dialog opens and is answered inside it. The reference
    // cast throws if some other dialog appears.
    respostas.ResponderDialogo([&](QWidget& janela) {
        auto& d = dynamic_cast<TFormImpressoras&>(janela);
        d.ComboImpressoras->setCurrentIndex(d.Portas.indexOf(fila.Fila()));
        d.SpinEdit1->setValue(3);
        d.bbOk->click();
        return d.ModalResult();
    });
    f->tbImprimir->click();
    const QByteArray recebido = fila.Recebido();
    const QByteArray preparacao = PreparacaoAutorizacaoRecebimento();
    QList<QByteArray> copias;
    // Each run opens with the preparation bytes, so a copy reaches from one occurrence to the
    // next. With occurrences at 0, 5000 and 10000 the cuts are mid(0, 5000), mid(5000, 5000) and
    // mid(10000, -1), where -1 takes the rest. With no occurrence the list stays empty and the
    // size check fails.
    for (qsizetype i = recebido.indexOf(preparacao); i >= 0;) {
        const qsizetype proxima = recebido.indexOf(preparacao, i + 1);
        copias << recebido.mid(i, proxima < 0 ? -1 : proxima - i);
        i = proxima;
    }
    ASSERT_EQ(copias.size(), 3);
    // Only date and time are evened out, so a page number running on from the previous copy would
    // show up as a difference.
    for (const QByteArray& c : copias)
        EXPECT_EQ(fixarEmissao(c), esperada);
    EXPECT_TRUE(f->tbImprimir->isEnabled());
}

TEST_F(AutRecTest, TheSearchRefusesWhatItCannotFind)
{
    // The row that finds 4512 must stay last: it leaves the lists open for the check after the
    // loop to see them close.
    const struct {
        const char *nota, *serie, *fornecedor;
        const char* mensagem; // '' nothing said
        int notas;            // -1 the list stays closed
    } casos[] = {
        {"", "1", "60", "Informe o número da nota fiscal.", -1},
        {"4512", "", "60", "Informe a série da nota fiscal.", -1},
        {"4512", "1", "", "Informe o fornecedor da nota fiscal.", -1},
        {"45A2", "1", "60", "O número da nota fiscal deve ser um número inteiro.", -1},
        {"4513", "1", "60", "", 0}, // an outgoing invoice is not an entry
        {"4512", "1", "60", "", 1},
    };
    auto* f = abrir();
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.nota) + "/" + c.serie + "/" + c.fornecedor);
        filtro(f, c.nota, c.serie, c.fornecedor);
        // Counted after the filter is typed, so only messages raised by the search itself matter.
        const qsizetype antes = respostas.Mensagens().size();
        f->tbSelecionar->click();
        if (*c.mensagem)
            EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem));
        else
            EXPECT_EQ(respostas.Mensagens().size(), antes);
        // A closed query counts as -1, which keeps a refused search apart from one that ran and
        // found 0 invoices.
        EXPECT_EQ(f->QueryNF.Active() ? f->QueryNF.RecordCount() : -1, c.notas);
        EXPECT_EQ(f->tbImprimir->isEnabled(), c.notas > 0);
    }
    // A supplier code that names no supplier stops without a word; any change closes the lists.
    f->EditFornCod->setText(u"61"_s);
    // No search is pressed here; changing the text alone has to close the query.
    EXPECT_FALSE(f->QueryNF.Active());
}

} // namespace
