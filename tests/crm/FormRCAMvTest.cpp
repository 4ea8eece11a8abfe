// Representative account movements: a value not above 0 refused, a credit of 100,00 raising the representative's
// balance by 100,00 (f_calc_debcred), a debit lowering it, a change recording its user and time.
#include "crm/clients/UnFormRCAMv.h"
#include "tests/registers/RegistrosTest.h"
#include "tests/support/Digitacao.h"

#include <QDateEdit>
#include <QPlainTextEdit>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Enters account movements through the screen's buttons and checks them in the table and in the
// balance computed by the database. movimento() starts a record, fills it and presses save, but
// leaves the outcome to the caller, since a refusal is as valid a result as a saved row.
class FormRCAMvTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        respostas.AceitarAvisos();
        sql("insert into par (parcod, pardes, parsit) values (30, 'ANA VENDEDORA', 'A');"
            "insert into rca (rcaparcod) values (30)");
    }
    // Two decimals as text, the same form QString::number(..., 'f', 2) gives, so balances compare
    // as strings.
    QString saldo() { return valor("select f_calc_debcred(1, 30, 'FCC')::numeric(15,2)::text"); }
    void movimento(TFormRCAMv* f, const QVariant& valor, const char* natureza)
    {
        f->tbNovo->click();
        ASSERT_TRUE(f->QueryCadastro.IsEditing()) << respostas.TextosMensagens().join(u'|').toStdString();
        f->QueryCadastro[u"rcamvempparcod"].SetValue(1);
        f->QueryCadastro[u"rcamvrcaparcod"].SetValue(30);
        f->QueryCadastro[u"rcamvvalor"].SetValue(valor);
        f->QueryCadastro[u"rcamvnatureza"].SetValue(QString::fromLatin1(natureza));
        // Cleared just before saving, so messages found afterwards come from the save and not from
        // opening the record.
        respostas.Limpar();
        f->tbGravar->click();
    }
};

TEST_F(FormRCAMvTest, ValueZeroIsRefusedAndACreditRaisesTheBalance)
{
    const QString antes = saldo();
    auto* f = abrir<TFormRCAMv>("formrcamv");
    for (const QVariant& v : {QVariant(0.0), QVariant(-5.0)}) {
        movimento(f, v, "C");
        // value(0) gives an empty string when there is no message, so the comparison fails instead
        // of reading past the list.
        EXPECT_EQ(respostas.TextosMensagens().value(0), QString::fromUtf8(kValorMaiorQueZero)) << v.toDouble();
        EXPECT_TRUE(f->QueryCadastro.IsEditing()) << "kept for correction";
        EXPECT_EQ(valor("select count(*) from rcamv"), QStringLiteral("0"));
        // The refused record is still being edited; it is dropped before the next round presses
        // tbNovo again.
        f->QueryCadastro.Cancel();
    }
    f->DTPDtLanc->setDate(QDate::currentDate());
    movimento(f, 100.0, "C");
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join(u'|').toStdString();
    // User 2 and a time are recorded for the entry, while the change's user is still null.
    EXPECT_EQ(linhas("select rcamvnatureza || ' ' || rcamvvalor || ' ' || rcamvsta || ' ' || rcamvcadusuparcod || ' ' "
                     "|| (rcamvcadhorario is not null) || ' ' || (rcamvaltusuparcod is null) from rcamv"),
              QStringLiteral("C 100.0000 A 2 true true"));
    EXPECT_EQ(saldo(), QString::number(antes.toDouble() + 100, 'f', 2));

    // Altered into a debit of 40: the change's user and time recorded, the balance 140 lower.
    f->tbAlterar->click();
    // The value stays positive; the nature alone makes it lower the balance.
    f->QueryCadastro[u"rcamvvalor"].SetValue(40.0);
    f->QueryCadastro[u"rcamvnatureza"].SetValue(QStringLiteral("D"));
    f->tbGravar->click();
    EXPECT_EQ(linhas("select rcamvnatureza || ' ' || rcamvvalor || ' ' || rcamvaltusuparcod from rcamv"),
              QStringLiteral("D 40.0000 2"));
    // Measured from the balance before the credit: starting at 0.00 it goes to 100.00, then to
    // -40.00, as the altered row no longer counts as a credit.
    EXPECT_EQ(saldo(), QString::number(antes.toDouble() - 40, 'f', 2));
}

} // namespace
