// The representatives' mass update: filters bound as values, one transaction per representative, and the
// definition date written only when the user set it.

#include "registers/staff/UnFormAdmRCA.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QAbstractButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

// Drives the mass update form through its named widgets and checks the rca rows it leaves in the
// database. SetUp logs in and seeds three representatives under supervisor 20 before the form is
// built, and TearDown destroys the form before the base fixture ends. A full run selects rows with
// tbSelecionar, marks them through QueryRCA, types the new values and clicks bbAplicar, with the
// answer to its question queued beforehand in respostas.
class AdmRCATest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        sql("insert into par (parcod, pardes, parsit, parmuncod) values (20, 'SUP VELHO', 'A', 4314902),"
            " (21, 'SUP NOVO', 'A', 4314902), (30, 'ANA', 'A', 4314902), (31, 'BIA', 'A', 4314902),"
            " (32, 'CAIO', 'A', 3550308);"
            "insert into supervisor values (20), (21);"
            "insert into rca (rcaparcod, rcasupparcod, rca_d_debcred, rcadclimite) values"
            " (30, 20, '2024-01-01', 10), (31, 20, '2024-01-01', 10), (32, 20, '2024-01-01', 10)");
        m_f = std::make_unique<TFormAdmRCA>();
    }
    void TearDown() override
    {
        m_f.reset();
        CadastroTest::TearDown();
    }
    // Edits the open result set row by row, so tbSelecionar must have run first; bbAplicar works
    // on the rows whose chk holds X.
    void marcarTodos()
    {
        for (m_f->QueryRCA.First(); !m_f->QueryRCA.Eof(); m_f->QueryRCA.Next()) {
            m_f->QueryRCA.Edit();
            m_f->QueryRCA[u"chk"].SetAsString(QStringLiteral("X"));
            m_f->QueryRCA.Post();
        }
    }
    // Radio buttons are found by group name and index: RGADebCred with 0 gives RGADebCred_0.
    void escolher(const char* grupo, int i)
    {
        Achar<QRadioButton>(m_f.get(), (QByteArray(grupo) + '_' + QByteArray::number(i)).constData())->setChecked(true);
    }
    // A null column would make that row's whole text null and string_agg would skip it, so the
    // representative would vanish from the result.
    QString linhas() { return valor("select string_agg(rcaparcod || ':' || rcasupparcod || ':' || rcadclimite || ':' || "
                                    "rca_d_debcred || ':' || rcausadebcred, ',' order by rcaparcod) from rca"); }

    ScriptedAnswers respostas;
    std::unique_ptr<TFormAdmRCA> m_f;
};

TEST_F(AdmRCATest, TypedFiltersAreValues)
{
    Redigitar(Achar<QLineEdit>(m_f.get(), "EditFUF"), QStringLiteral("SP"));
    Achar<QToolButton>(m_f.get(), "tbSelecionar")->click();
    ASSERT_EQ(m_f->QueryRCA.RecordCount(), 1);
    EXPECT_EQ(m_f->QueryRCA[u"parcod"].AsInteger(), 32);
    // As a bound value the quote is plain text that matches no row; pasted into the statement it
    // would upset the literal and raise an SQL error.
    Redigitar(Achar<QLineEdit>(m_f.get(), "EditFUF"), QStringLiteral("R'"));
    Achar<QToolButton>(m_f.get(), "tbSelecionar")->click();
    EXPECT_EQ(m_f->QueryRCA.RecordCount(), 0);
}

TEST_F(AdmRCATest, AFailingRepresentativeIsLeftWholeAndTheDateOnlyWhenSet)
{
    // Nothing marked.
    respostas.AceitarAvisos();
    Achar<QAbstractButton>(m_f.get(), "bbAplicar")->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8("Selecione os RCAs para alteração."));

    // The third representative's limit is refused after its supervisor was changed.
    sql("create function recusa() returns trigger language plpgsql as $$ begin"
        " if new.rcaparcod = 32 and new.rcadclimite is distinct from old.rcadclimite then"
        "   raise exception 'limite recusado'; end if; return new; end $$;"
        "create trigger recusa before update on rca for each row execute function recusa()");
    Achar<QToolButton>(m_f.get(), "tbSelecionar")->click();
    ASSERT_EQ(m_f->QueryRCA.RecordCount(), 3);
    marcarTodos();
    Redigitar(Achar<QLineEdit>(m_f.get(), "EditASupCod"), QStringLiteral("21"));
    Redigitar(Achar<QLineEdit>(m_f.get(), "EditALimite"), QStringLiteral("1500,5"));
    escolher("RGADebCred", 0);
    respostas.Responder(mrYes);
    Achar<QAbstractButton>(m_f.get(), "bbAplicar")->click();
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QLatin1String("limite recusado")));
    // 30 and 31 keep the new supervisor, limit and flag, while 32 is back on supervisor 20
    // although that change came before the refusal. The dates stay because dtADebCred was not
    // touched.
    EXPECT_EQ(linhas(), "30:21:1500.5000:2024-01-01:S,31:21:1500.5000:2024-01-01:S,32:20:10.0000:2024-01-01:N");

    // A definition date the user set reaches every marked representative.
    sql("drop trigger recusa on rca");
    // Nothing is selected or marked again: the marks and typed values of the first attempt still
    // serve, now for all three.
    m_f->dtADebCred->setDate(QDate(2025, 3, 1));
    respostas.Responder(mrYes);
    Achar<QAbstractButton>(m_f.get(), "bbAplicar")->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8("Número de RCAs alterados: 3"));
    EXPECT_EQ(valor("select string_agg(distinct rca_d_debcred::text, ',') from rca"), "2025-03-01");
}

} // namespace
} // namespace tavoren::test
