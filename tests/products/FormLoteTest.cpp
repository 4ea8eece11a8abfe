// The lots register: the description composed from the lot's parts, the pickers' dates written into the record, and
// the deletion refused while an invoice item names the lot.
#include "PrecoTeste.h"
#include "TelaTeste.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "products/registers/UnFormLote.h"
#include "products/registers/UnModelosProduto.h"

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Checks the composed lot description first as a plain function, then through TFormLote on a test
// database. The fixture signs in, sets the menu and shows the form; the tests type into it, queue
// answers before the clicks that need them, and compare the record, the messages and the table.
// One test follows a lot from creation through a refused deletion to a confirmed one, the other a
// save without the lot number.
TEST(ModeloLote, TheDescriptionIsMadeOfTheLotsParts)
{
    const QDate fab(2024, 2, 1), venc(2026, 2, 1);
    // Parts that are empty or only blanks drop out together with their label, while the dates
    // stay. Their label keeps its leading space, so without a lot number the text starts with a
    // blank.
    const struct {
        const char *partida, *laboratorio, *descricao;
    } casos[] = {
        {"123", "LAB", "LOTE: 123 Dt. Fab.: 01/02/2024 Dt. Vencto.: 01/02/2026 Laboratório: LAB"},
        {"", "", " Dt. Fab.: 01/02/2024 Dt. Vencto.: 01/02/2026"},
        {"  ", " ", " Dt. Fab.: 01/02/2024 Dt. Vencto.: 01/02/2026"},
        {"A7", "", "LOTE: A7 Dt. Fab.: 01/02/2024 Dt. Vencto.: 01/02/2026"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ModeloLote::MontarDescricao(QString::fromUtf8(c.partida), fab, venc, QString::fromUtf8(c.laboratorio)),
                  QString::fromUtf8(c.descricao))
            << c.partida;
}

class FormLoteTest : public PrecoTeste, public TelaTeste {
protected:
    void SetUp() override
    {
        PrecoTeste::SetUp();
        Sessao().Login = QStringLiteral("tavoren");
        DefinirMenuAtual(QStringLiteral("comenlote"));
        f = new TFormLote;
        Mostrar(f);
    }
    void TearDown() override
    {
        // The form goes before the database fixture it works on.
        Fechar();
        Sessao().Login.clear();
        PrecoTeste::TearDown();
    }
    QPointer<TFormLote> f;
};

TEST_F(FormLoteTest, ANewLotIsDatedTodayDescribedByItsPartsAndKeptWhileAnInvoiceNamesIt)
{
    const QString hoje = ObterDataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
    clicar("tbNovo");
    EXPECT_TRUE(f->DTPDtFab->isEnabled());
    // The third argument names the edit that takes the focus, which makes the product lookup run.
    digitarCodigo("DBEditProCod", QStringLiteral("100"), "DBEdit5");
    EXPECT_EQ(achar("EditProDes")->text(), QStringLiteral("ARROZ TIPO 1 5KG"));
    digitar("DBEdit5", QStringLiteral("l-77"));
    digitarCodigo("DBEdit2", QStringLiteral("lab sul"), "DBEdit1"); // left, as the user moves on
    // Both dates start as today, and arg fills both %1 marks with the same text. The typed l-77
    // and lab sul appear in capitals, and the text is already composed before any save.
    EXPECT_EQ(f->QueryCadastro["lotedes"].AsString(),
              QStringLiteral("LOTE: L-77 Dt. Fab.: %1 Dt. Vencto.: %1 Laboratório: LAB SUL").arg(hoje));
    // Setting the picker from code is enough to write the date into the record and compose the
    // description again.
    f->DTPDtVenc->setDate(QDate(2027, 3, 31));
    EXPECT_TRUE(f->QueryCadastro["lotedes"].AsString().contains(QStringLiteral("Dt. Vencto.: 31/03/2027")));
    clicar("tbGravar");
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join('|').toStdString();
    EXPECT_EQ(linhas("select lotecod, loteprocod, lotepartida, lotedtfab = current_date, lotedtvenc, lotelab "
                     "from lote"),
              QStringLiteral("1,100,L-77,t,2027-03-31,LAB SUL"));
    EXPECT_EQ(valor("select last_value from lote_lotecod_seq"), QStringLiteral("1"));

    // Browsing changes nothing; the pickers show the lot's dates and wait for an edit.
    EXPECT_FALSE(f->DTPDtVenc->isEnabled());
    EXPECT_EQ(f->DTPDtVenc->date(), QDate(2027, 3, 31));

    // One invoice item naming lot 1 blocks the deletion. The refusal comes without a question, so
    // a single OK is queued; once the item is gone, the question appears and takes a Yes.
    sql("insert into nfilote (nfilotenfcod, nfiloteprocod, nfilotelotecod) values (5, 100, 1)");
    respostas.Responder(mrOk);
    clicar("tbExcluir");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Exclusão Rejeitada. Aplicação está sendo utilizada em Produto!"));
    EXPECT_EQ(respostas.Ultima().tipo, tmInformacao);
    sql("delete from nfilote");
    respostas.Responder(mrYes);
    clicar("tbExcluir");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("tem certeza que deseja excluir a Aplicação\r\n\"100\"?"));
    EXPECT_EQ(contar(QStringLiteral("lote")), 0);
}

TEST_F(FormLoteTest, ALotWithoutItsNumberIsRefused)
{
    clicar("tbNovo");
    // The product is valid and the focus skips DBEdit5, so the lot number is what the save finds
    // missing.
    digitarCodigo("DBEditProCod", QStringLiteral("100"), "DBEdit2");
    respostas.Responder(mrOk);
    clicar("tbGravar");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("É obrigatório o preenchimento do campo \"LOTE\""));
    EXPECT_EQ(contar(QStringLiteral("lote")), 0);
    EXPECT_EQ(valor("select last_value from lote_lotecod_seq"), QStringLiteral("1")) << "and draws no key";
}

} // namespace
