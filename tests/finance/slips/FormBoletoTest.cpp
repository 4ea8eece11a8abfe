// The bank-slip settings offscreen: occurrences typed into a new setting before its bank code saved under it, with
// the setting, in one transaction ("S" in "Baixa Doc?" storing "BA"), seen by a second setting of the bank; the
// entry's refusals in order; a failing occurrence leaving no setting and a retry saving once; the secrets never
// shown, kept unless retyped, and refused to the reporting role.

#include "finance/slips/UnFormBoleto.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/widgets/DBGrid.h"
#include "platform/InstallSettings.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

// The tests type into the real form, save with its buttons and read boleto and boleto_ocorrencia
// back as text. Occurrences belong to a bank code and not to one setting, which is why the tests
// check them by bank.
class FormBoletoTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        DefinirMenuAtual(QStringLiteral("frmboleto"));
        // Portfolios 1 and 5 are the ones the occurrences below refer to. The upsert gives them
        // known descriptions even where the codes exist already.
        sql("insert into carteiras (cart_codigo, cart_descricao) values (1, 'CARTEIRA'), (5, 'COBRANCA BANCARIA') "
            "on conflict (cart_codigo) do update set cart_descricao = excluded.cart_descricao");
    }
    QPointer<TFormBoleto> abrir()
    {
        QPointer<TFormBoleto> f = new TFormBoleto;
        MostrarAtiva(f);
        return f;
    }
    // An occurrence typed in the entry group, Enter in "Lanca Caixa?" writing it.
    static void ocorrencia(TFormBoleto* f, const QString& codigo, const QString& carteira, const QString& descricao,
                           const QString& portfolio, const QString& baixa, const QString& sta, const QString& caixa)
    {
        // Each field is typed over again, blanks included, so that nothing left by a refused entry
        // leaks into the next one.
        Redigitar(f->EditOcorrencia, codigo);
        Redigitar(f->EditCarteira, carteira);
        Redigitar(f->EditDescricao, descricao);
        Redigitar(f->EditCarteiraBanco, portfolio);
        Redigitar(f->EditBaixaDoc, baixa);
        Redigitar(f->EditSta, sta);
        Redigitar(f->EditLancaCaixa, caixa);
        QTest::keyClick(f->EditLancaCaixa, Qt::Key_Return);
    }
    // Finds an edit by its object name, which for most of those used here is also the name of its
    // column.
    static QLineEdit* campo(TFormBoleto* f, const char* nome) { return Achar<QLineEdit>(f, nome); }
    QString ocorrencias()
    {
        // One occurrence reads as bank:occurrence/carteira, then the three flags run together,
        // then the portfolio. 237:06/09:SBAS:5 is bank 237, occurrence 06, carteira 09, settles S,
        // status BA, cash S, portfolio 5. The coalesce turns an empty table into an empty string.
        return valor("select coalesce(string_agg(bo_ban_codigo || ':' || bo_ocorrencia || '/' || bo_carteira || ':' || "
                     "bo_baixa || bo_sta || bo_lanc_caixa || ':' || bo_cartvardel, ' ' order by bo_ban_codigo, "
                     "bo_ocorrencia), '') from boleto_ocorrencia");
    }
    ScriptedAnswers respostas;
};

TEST_F(FormBoletoTest, OccurrencesTypedBeforeTheBankCodeAreSavedUnderItWithTheSetting)
{
    QPointer<TFormBoleto> f = abrir();
    f->tbNovo->click();
    // Typed first: "S" settles, whatever status was typed.
    ocorrencia(f, "06", "09", "LIQUIDACAO", "5", "S", "XX", "S");
    // With N the typed status is kept, so this one is stored as LA.
    ocorrencia(f, "02", "09", "ENTRADA CONFIRMADA", "1", "N", "LA", "N");
    // Both are held by the form while the bank code is still blank.
    EXPECT_EQ(f->QOcorrencia.RecordCount(), 2);
    Redigitar(campo(f, "bolcodban"), QStringLiteral("237"));
    Redigitar(campo(f, "boldes"), QStringLiteral("BRADESCO AG 1234"));
    Redigitar(campo(f, "bolclientsecret"), QStringLiteral("Segredo1"));
    Redigitar(campo(f, "bol_email_senha"), QStringLiteral("SenhaMail"));
    // This edit has no column of its own name: its text is saved in bolagceddes, as the next query
    // shows.
    Redigitar(campo(f, "EditCodTransmissao"), QStringLiteral("TRANSM01"));
    f->tbGravar->click();
    EXPECT_EQ(valor("select bolcodban || ':' || boldes || ':' || bolagceddes from boleto"),
              QStringLiteral("237:BRADESCO AG 1234:TRANSM01"));
    EXPECT_EQ(campo(f, "bolagceddes")->text(), QStringLiteral("TRANSM01")) << "the other edit of the column";
    // Sorted by occurrence, so 02 comes first although it was typed second. The typed XX of 06 has
    // become BA.
    EXPECT_EQ(ocorrencias(), QStringLiteral("237:02/09:NLAN:1 237:06/09:SBAS:5"));
    EXPECT_EQ(valor("select trim(bolclientsecret) || bol_email_senha from boleto"), QStringLiteral("Segredo1SenhaMail"));
    // Never shown again; a save with them left blank keeps them.
    EXPECT_EQ(campo(f, "bolclientsecret")->text(), QString());
    EXPECT_EQ(campo(f, "bolclientsecret")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(campo(f, "bol_email_senha")->text(), QString());
    // Only boldesced is typed in this alteration, with both secret edits blank; the values read
    // afterwards must still be the first ones.
    f->tbAlterar->click();
    Redigitar(campo(f, "boldesced"), QStringLiteral("ORVANE DISTRIBUIDORA"));
    f->tbGravar->click();
    EXPECT_EQ(valor("select trim(bolclientsecret) || bol_email_senha || boldesced from boleto"),
              QStringLiteral("Segredo1SenhaMailORVANE DISTRIBUIDORA"));

    // A second setting of the bank shows the same occurrences; one added with nothing else changed is saved too.
    sql("insert into boleto (bolcod, boldes, bolcodban) values (nextval('seq_boleto'), 'BRADESCO AG 9', 237)");
    // The inserted setting took the next sequence value, so the highest bolcod is the second
    // setting. Reopening on it makes the form load the bank's occurrences again.
    f->QueryCadastro.Close();
    f->QueryCadastro.Open(valor("select max(bolcod) from boleto").toInt());
    EXPECT_EQ(f->QOcorrencia.RecordCount(), 2);
    f->tbAlterar->click();
    // Settling with a blank status also stores BA, which gives SBAN in the list.
    ocorrencia(f, "09", "09", "BAIXADO", "1", "S", "", "N");
    f->tbGravar->click();
    EXPECT_EQ(ocorrencias(), QStringLiteral("237:02/09:NLAN:1 237:06/09:SBAS:5 237:09/09:SBAN:1"));
    delete f.data();
}

TEST_F(FormBoletoTest, TheEntryRefusesInOrderAndAFailingOccurrenceLeavesNoSetting)
{
    QPointer<TFormBoleto> f = abrir();
    f->tbNovo->click();
    // The rows follow the order of the checks: every field before the faulty one is valid, so the
    // message proves which check stopped the entry. A blank status is refused only when the
    // occurrence does not settle, as the row with N shows.
    const struct {
        const char *codigo, *carteira, *descricao, *portfolio, *baixa, *sta, *caixa;
        const char* mensagem;
        const char* foco;
    } casos[] = {
        {"", "09", "X", "1", "S", "", "S", "Informe a Ocorrencia.", "EditOcorrencia"},
        {"06", "", "X", "1", "S", "", "S", "Informe a Carteira da Ocorrência.", "EditCarteira"},
        {"06", "09", "", "1", "S", "", "S", "Informe a Descrição da Ocorrência.", "EditDescricao"},
        {"06", "09", "X", "", "S", "", "S",
         "Informe a Carteira interna do sistema Tavoren que será aplicada ao documento.", "EditCarteiraBanco"},
        {"06", "09", "X", "1", "Q", "", "S", "Informe se essa Ocorrência Baixa o documento S/N.", "EditBaixaDoc"},
        {"06", "09", "X", "1", "N", "", "S",
         "Informe o Status futuro do documento quando atingido por essa Ocorrência.", "EditSta"},
        {"06", "09", "X", "1", "N", "LA", "Q", "Informe se essa Ocorrência Lança no caixa S/N.", "EditLancaCaixa"},
    };
    for (const auto& c : casos) {
        // Queued before the entry, because the warning opens during the Enter key.
        respostas.Responder(mrOk);
        ocorrencia(f, c.codigo, c.carteira, c.descricao, c.portfolio, c.baixa, c.sta, c.caixa);
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem)) << c.mensagem;
        // The focus must land on the field to correct. focusWidget() may be null, and an empty
        // name then fails the comparison instead of crashing.
        EXPECT_EQ(f->focusWidget() ? f->focusWidget()->objectName() : QString(), QString::fromLatin1(c.foco));
        EXPECT_EQ(f->QOcorrencia.RecordCount(), 0);
    }

    // The server refuses one occurrence: neither the setting nor any occurrence is written, all stays typed.
    sql("create function recusa() returns trigger language plpgsql as $$ begin "
        "if new.bo_ocorrencia = '99' then raise exception 'ocorrencia recusada'; end if; return new; end $$;"
        "create trigger recusa before insert on boleto_ocorrencia for each row execute function recusa()");
    // The trigger lets 06 through and raises only on 99, so an empty table afterwards shows that
    // the good occurrence and the setting were not kept either.
    ocorrencia(f, "06", "09", "LIQUIDACAO", "5", "S", "", "S");
    ocorrencia(f, "99", "09", "RECUSADA", "1", "N", "LA", "N");
    Redigitar(campo(f, "bolcodban"), QStringLiteral("1"));
    Redigitar(campo(f, "boldes"), QStringLiteral("BANCO DO BRASIL"));
    respostas.AceitarAvisos();
    f->tbGravar->click();
    EXPECT_EQ(valor("select count(*) from boleto"), QStringLiteral("0"));
    EXPECT_EQ(ocorrencias(), QString());
    // Staying in edit is what allows the second click on tbGravar without typing anything again.
    EXPECT_TRUE(f->QueryCadastro.IsEditing());
    // Removing the trigger is the only change before the retry, so what gets saved is what was
    // typed before the failure.
    sql("drop trigger recusa on boleto_ocorrencia");
    f->tbGravar->click();
    // A count of 1 shows that the failed attempt left no setting behind to be doubled by the
    // retry.
    EXPECT_EQ(valor("select count(*) from boleto"), QStringLiteral("1"));
    EXPECT_EQ(ocorrencias(), QStringLiteral("1:06/09:SBAS:5 1:99/09:NLAN:1"));
    FotografarTela(f, {.Abas = "PageControl1",
                       .Aba = 0,
                       .Textos = {{"bolcodban", QStringLiteral("1")}, {"boldes", QStringLiteral("BANCO DO BRASIL")}}});
    delete f.data();
}

TEST_F(FormBoletoTest, TheReportingRoleIsRefusedTheSecrets)
{
    sql("insert into boleto (bolcod, boldes, bolcodban, bolclientsecret, bol_email_senha) values (1, 'B', 237, 's', 'p')");
    // Same server and database as the test, but logged in as the reporting role on a connection of
    // its own.
    pg::ConnectionParams p = params();
    p.user = QLatin1String(kReportRole);
    p.password = cluster().secrets().reportPassword;
    pg::Connection rep;
    rep.open(p);
    // A readable column first: it proves that the role can log in and reach the table, so the
    // refusals below concern the secret columns.
    EXPECT_EQ(rep.exec("select boldes from boleto").text(0, 0), QStringLiteral("B"));
    // The star is refused too, because it expands to all columns, and PostgreSQL requires the
    // right to read each of them.
    for (const char* sql : {"select bolclientsecret from boleto", "select bol_email_senha from boleto",
                            "select * from boleto"})
        EXPECT_THROW(rep.exec(sql), pg::PgError) << sql;
}

} // namespace
} // namespace tavoren::test
