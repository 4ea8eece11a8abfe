// The deletion guards of the geography, grouping and party-role registers, as one table: each case makes a record
// and a use of it, opens its register on the record and deletes; a use refuses with its message and changes
// nothing, a record without one goes (for a role, its party stays).

#include "RegistrosTest.h"
#include "registers/companies/UnFormEmp.h"
#include "registers/places/UnFormLoc.h"
#include "registers/places/UnFormMun.h"
#include "registers/places/UnFormPais.h"
#include "registers/places/UnFormUF.h"
#include "registers/small/UnFormCliente_Grupo.h"
#include "registers/small/UnFormPCred.h"
#include "registers/staff/UnFormConferente.h"
#include "registers/staff/UnFormProm.h"
#include "registers/staff/UnFormSup.h"
#include "registers/suppliers/UnFormRep.h"

#include <functional>

namespace tavoren::test {
namespace {

// Supplies the rows shared by the cases and two factories that postpone opening a register. The
// cases run one after another within a single test and on the same data, so each one deletes a
// record with a key of its own.
class ExclusoesTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        // Parties 500 to 520 are generated in one statement and the cases turn them into clients,
        // representatives, supervisors or companies as they need. State ZZ already points to
        // country 9992, which is by itself the use that the case "país em estado" depends on.
        // Municipality 9000003 is left without any use so that it can be deleted.
        sql("insert into prac (praccod, pracdes) values (1, 'PRACA');"
            "insert into rota (rotacod, rotades) values (1, 'ROTA');"
            "insert into lp (lpcod, lpdes) values (1, 'LIVRO');"
            "insert into cr (crcod, crdes) values (1, 'CATEGORIA');"
            "insert into pais (paiscod, paisdes) values (9991, 'PAIS UM'), (9992, 'PAIS DOIS'), (9993, 'PAIS TRES');"
            "insert into uf (ufsigla, ufdes, ufpaiscod) values ('ZZ', 'ESTADO UM', 9992), ('ZY', 'ESTADO DOIS', 9993);"
            "insert into mun (muncod, mundes, munufsigla) values (9000001, 'CIDADE UM', 'RS'), "
            "(9000002, 'CIDADE DOIS', 'RS'), (9000003, 'CIDADE TRES', 'RS');"
            "insert into par (parcod, pardes, parcnpjcpf) select g, 'PARCEIRO ' || g, '*' from generate_series(500, 520) g");
    }

    // A register over a model opened on a record.
    template <class T> std::function<QWidget*()> cadastro(const QVariant& chave)
    {
        // Returns a function instead of a form because the table of cases is built in full before
        // any preparo has run; opening at that point would look for records not yet inserted. The
        // key is captured by value, as a QVariant, so that the same factory takes a number such as
        // 9991 or a text such as 'ZZ'.
        return [this, chave] {
            auto* f = abrir<T>();
            f->QueryCadastro.Open(chave);
            return f;
        };
    }
    // A party-role register opened on a party.
    template <class T> std::function<QWidget*()> papel(int codigo)
    {
        // Postponed for the same reason as in cadastro, but these registers load through their own
        // Abrir with the party's code, not by opening QueryCadastro directly.
        return [this, codigo] {
            auto* f = abrir<T>();
            f->Abrir(codigo);
            return f;
        };
    }
};

// Walks the table with one procedure: prepare, open, queue the answers, click delete, then check
// the dialogs and count the record. A new guard needs only a new row, with keys that no other row
// deletes or uses in a conflicting way.
TEST_F(ExclusoesTest, EveryRegisterRefusesToDeleteARecordInUse)
{
    // Some rows pin more than one rule. Company 514 has both an employee and supplier data, and
    // the message expected is the employees' one, which fixes which check speaks first. Supervisor
    // 513 appears only in an invoice and an order with status 'EX', so such documents must not
    // count as a use, while 511 and 512 are refused for an 'FT' invoice and an 'AB' order.
    const struct {
        const char* nome;
        // May be empty when the rows from SetUp are enough, as for "município livre".
        const char* preparo;              // the record and its use
        // Called only after preparo has run, so the register finds the record.
        std::function<QWidget*()> abrir;  // the register on the record
        const char* mensagem;             // '': deleted
        // The dialog type expected with a refusal; it also helps decide whether a question comes
        // first. Deletions carry 0, which is not compared.
        int tipo;
        // Must select by the case's own key, because the result is compared with exactly 1 or 0
        // while rows of other cases remain in the table.
        const char* restante;             // counts the record afterwards
    } casos[] = {
        {"localidade em cliente",
         "insert into loc (loccod, locdes, locrotacod, locseq) values (1, 'CENTRO', 1, 1);"
         "insert into cli (cliparcod, cliloccod) values (500, 1)",
         cadastro<TFormLoc>(1), "Exclusão Rejeitada. Localidade está sendo usada em Clientes!", tmAdvertencia,
         "select count(*) from loc where loccod = 1"},
        {"localidade em endereço de cliente",
         "insert into loc (loccod, locdes) values (2, 'BAIRRO');"
         "insert into cliend (cliendseq, cliendcliparcod, cliendtipo, cliendrua, cliendbai, cliendmuncod, cliendloccod) "
         "values (1, 501, 'E', 'RUA', 'BAIRRO', 4314902, 2)",
         cadastro<TFormLoc>(2), "Exclusão Rejeitada. Localidade está sendo usada em Endereços de Clientes!",
         tmAdvertencia, "select count(*) from loc where loccod = 2"},
        {"localidade livre", "insert into loc (loccod, locdes) values (3, 'LIVRE')", cadastro<TFormLoc>(3), "", 0,
         "select count(*) from loc where loccod = 3"},
        {"município em parceiro", "update par set parmuncod = 9000001 where parcod = 502", cadastro<TFormMun>(9000001),
         "Exclusão Rejeitada. Município está sendo utilizado em Parceiros!", tmAdvertencia,
         "select count(*) from mun where muncod = 9000001"},
        {"município em localidade", "insert into loc (loccod, locdes, locmuncod) values (4, 'VILA', 9000002)",
         cadastro<TFormMun>(9000002), "Exclusão Rejeitada. Município está sendo utilizado em Localidades!",
         tmAdvertencia, "select count(*) from mun where muncod = 9000002"},
        {"município livre", "", cadastro<TFormMun>(9000003), "", 0, "select count(*) from mun where muncod = 9000003"},
        {"estado em município", "insert into mun (muncod, mundes, munufsigla) values (9000004, 'CIDADE Z', 'ZZ')",
         cadastro<TFormUF>(QStringLiteral("ZZ")), "Exclusão Rejeitada. UF está sendo utilizada em Municípios!",
         tmAdvertencia, "select count(*) from uf where ufsigla = 'ZZ'"},
        {"país em parceiro", "update par set parpaiscod = 9991 where parcod = 503", cadastro<TFormPais>(9991),
         "Não é possivel excluir um País que esta sendo usado em um PARCEIRO.", tmAdvertencia,
         "select count(*) from pais where paiscod = 9991"},
        {"país em estado", "", cadastro<TFormPais>(9992), "Exclusão Rejeitada. País está sendo utilizado em UF!",
         tmAdvertencia, "select count(*) from pais where paiscod = 9992"},
        {"grupo de cliente em cliente",
         "insert into cliente_grupo (cg_codigo, cg_descricao) values (1, 'ATACADO');"
         "insert into cli (cliparcod, cli_cg_codigo) values (504, 1)",
         cadastro<TFormCliente_Grupo>(1), "Exclusão Rejeitada. Grupo de Cliente está sendo utilizado em Cliente!",
         tmAdvertencia, "select count(*) from cliente_grupo where cg_codigo = 1"},
        {"proteção ao crédito em cliente",
         "insert into pcred (pcredcod, pcreddes) values (1, 'SPC');"
         "insert into clipcred (clipcredcliparcod, clipcredpcredcod) values (505, 1)",
         cadastro<TFormPCred>(1), "Exclusão Rejeitada. Proteção ao Crédito está sendo utilizada em Clientes!",
         tmInformacao, "select count(*) from pcred where pcredcod = 1"},
        {"representante em categoria do fornecedor",
         "insert into rep values (506); insert into fcr (fcrempparcod, fcrrepparcod) values (1, 506)",
         papel<TFormRep>(506), "Exclusão Rejeitada. Representante está sendo utilizado em Categorias do Fornecedor!",
         tmInformacao, "select count(*) from rep where repparcod = 506"},
        {"representante em pedido de compra", "insert into rep values (507); insert into pc (pccod, pcrepparcod) "
                                              "values (1, 507)",
         papel<TFormRep>(507), "Exclusão Rejeitada. Representante está sendo utilizado em Pedidos de Compra!",
         tmInformacao, "select count(*) from rep where repparcod = 507"},
        {"promotor em cliente", "insert into prom (promparcod) values (508); "
                                "insert into cli (cliparcod, clipromparcod) values (509, 508)",
         papel<TFormProm>(508), "Exclusão Rejeitada. Promotor está sendo usado em Clientes!", tmInformacao,
         "select count(*) from prom where promparcod = 508"},
        {"supervisor em vendedor", "insert into supervisor (supparcod) values (510); "
                                   "insert into rca (rcaparcod, rcasupparcod) values (509, 510)",
         papel<TFormSup>(510), "Exclusão Rejeitada. Supervisor está sendo usado em R.C.A.!", tmInformacao,
         "select count(*) from supervisor where supparcod = 510"},
        {"supervisor em nota fiscal", "insert into supervisor (supparcod) values (511); "
                                      "insert into nf (nfcod, nfsupparcod, nfsta) values (1, 511, 'FT')",
         papel<TFormSup>(511), "Exclusão Rejeitada. Supervisor está sendo usado em Notas Fiscais!", tmInformacao,
         "select count(*) from supervisor where supparcod = 511"},
        {"supervisor em pedido", "insert into supervisor (supparcod) values (512); "
                                 "insert into pv (pvcod, pvsupparcod, pvsta) values (1, 512, 'AB')",
         papel<TFormSup>(512), "Exclusão Rejeitada. Supervisor está sendo usado em Pedido de Venda!", tmInformacao,
         "select count(*) from supervisor where supparcod = 512"},
        {"supervisor só em documentos excluídos",
         "insert into supervisor (supparcod) values (513); insert into nf (nfcod, nfsupparcod, nfsta) values "
         "(2, 513, 'EX'); insert into pv (pvcod, pvsupparcod, pvsta) values (2, 513, 'EX')",
         papel<TFormSup>(513), "", 0, "select count(*) from supervisor where supparcod = 513"},
        {"empresa com funcionário e dados de fornecedor",
         "insert into emp (empparcod) values (514); insert into fun (funparcod, funempparcod) values (500, 514);"
         "insert into fae (faeempparcod, faeprocod, faeforparcod) values (514, 1, 500)",
         papel<TFormEmp>(514), "Exclusão Rejeitada. Empresa está sendo utilizada em Funcionários!", tmAdvertencia,
         "select count(*) from emp where empparcod = 514"},
        {"empresa em representante de fornecedor",
         "insert into emp (empparcod) values (515); insert into fcr (fcrempparcod) values (515)", papel<TFormEmp>(515),
         "Exclusão Rejeitada. Empresa está sendo utilizada em Representantes de Fornecedores!", tmAdvertencia,
         "select count(*) from emp where empparcod = 515"},
        {"empresa em fornecedor alternativo",
         "insert into emp (empparcod) values (516); "
         "insert into fae (faeempparcod, faeprocod, faeforparcod) values (516, 1, 500)",
         papel<TFormEmp>(516), "Exclusão Rejeitada. Empresa está sendo utilizada em Fornecedores Alternativos!",
         tmAdvertencia, "select count(*) from emp where empparcod = 516"},
        {"empresa com configuração", "insert into emp (empparcod) values (517); insert into conf (confempparcod) "
                                     "values (517)",
         papel<TFormEmp>(517), "Exclusão Rejeitada. Empresa está sendo utilizada em Configurações da Empresa!",
         tmAdvertencia, "select count(*) from emp where empparcod = 517"},
        {"empresa com usuários", "insert into emp (empparcod) values (518); "
                                 "insert into usuemp (usuempfunparcod, usuempempparcod) values (2, 518)",
         papel<TFormEmp>(518), "Exclusão Rejeitada. Empresa está sendo utilizada em Usuários!", tmAdvertencia,
         "select count(*) from emp where empparcod = 518"},
        {"empresa livre", "insert into emp (empparcod) values (519)", papel<TFormEmp>(519), "", 0,
         "select count(*) from emp where empparcod = 519"},
        {"conferente", "insert into conferente (conferenteparcod, conferentecrcod) values (520, 1)",
         papel<TFormConferente>(520), "", 0, "select count(*) from conferente where conferenteparcod = 520"},
    };
    // The order of the rows matters little, but their data accumulates: what one case inserts is
    // still there for the next.
    for (const auto& c : casos) {
        // Adds the case's name to any failure reported inside the loop, which would otherwise show
        // only the shared lines.
        SCOPED_TRACE(c.nome);
        if (*c.preparo)
            sql(c.preparo);
        QWidget* f = c.abrir();
        // The recorded messages pile up over the whole test, so the case is measured by the
        // difference from this count.
        const qsizetype antes = respostas.TextosMensagens().size();
        // An empty message in the table stands for a deletion that must succeed.
        const bool recusa = *c.mensagem != 0;
        // The registers on the CRUD chain ask first and refuse after, with a warning.
        const bool perguntaAntes = recusa && c.tipo == tmAdvertencia && !qobject_cast<TFormCadastroParceiro*>(f);
        // Two dialogs are expected here, and the answers are taken in the order queued: Yes to the
        // question, then OK to the warning. The locality used by a client goes this way.
        // Representative 506 does not, since its refusal is of type tmInformacao and comes without
        // a question.
        if (perguntaAntes)
            respostas.Responder(mrYes);
        // With a refusal this closes the message; with a free record it is the Yes that confirms
        // the deletion.
        respostas.Responder(recusa ? mrOk : mrYes);
        // The answers have to be queued before the click, because the dialogs open and are
        // answered while it is being handled.
        clicar(f, "tbExcluir");
        // Locality 1 must add two messages, the question and the warning; locality 3 adds just the
        // question, and representative 506 just the refusal. An ASSERT stops the whole test here,
        // since a missing or extra dialog would leave the queued answers out of step with the
        // following cases.
        ASSERT_EQ(respostas.TextosMensagens().size(), antes + (perguntaAntes ? 2 : 1));
        if (recusa) {
            // The last message is the refusal even when a question came before it. The table's
            // text is UTF-8, hence fromUtf8 for the accents.
            EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(respostas.Ultima().tipo, c.tipo);
        } else {
            // Only the beginning is compared, so one check serves every register whatever the rest
            // of its question says.
            EXPECT_TRUE(respostas.Ultima().mensagem.startsWith("tem certeza que deseja excluir "))
                << respostas.Ultima().mensagem.toStdString();
        }
        // Looks at the database and not at the form: a refusal must leave the row in place, and a
        // confirmed deletion must really have removed it.
        EXPECT_EQ(valor(QString::fromLatin1(c.restante)), recusa ? "1" : "0");
        f->close();
    }
    // The parties of deleted roles stay.
    EXPECT_EQ(valor("select count(*) from par where parcod in (513, 519, 520)"), "3");
}

} // namespace
} // namespace tavoren::test
