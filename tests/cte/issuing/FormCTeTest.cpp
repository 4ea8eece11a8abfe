// The CT-e entry screen driven by its component names: the operation's tax group by the client's state, invoices
// picked and removed, the ICMS, the plan's installments and a save refused while they differ from the value, then
// saved whole with the invoices' link; an operation without receivables keeps no installments, and a CT-e numbered
// elsewhere since it was opened is not saved over.
#include "tests/registers/RegistrosTest.h"

#include "cte/issuing/UnDMCTe.h"
#include "cte/issuing/UnFormCTe.h"
#include "cte/issuing/UnFormCTeIncluirNF.h"
#include "framework/widgets/DBGrid.h"

#include <QPushButton>
#include <QTabWidget>

namespace tavoren::test {
namespace {

const char* const Chave1 = "35261212345678000195550010000010011000010010";
const char* const Chave2 = "35261212345678000195550010000010021000010020";

class FormCTeTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        // The company in SP, client 50 delivered in RJ; operation 7 (receivables) with a state and an interstate
        // group, 8 without receivables, 9 without an interstate group; two authorised invoices of the client.
        sql("insert into mun (muncod, mundes, munufsigla) values (901, 'SEDE', 'SP'), (902, 'RIO', 'RJ') "
            "on conflict do nothing;"
            "update par set parmuncod = 901 where parcod = 1;"
            "insert into par (parcod, pardes, parfan, parsit) values (50, 'MERCADO', 'MERCADINHO', 'A');"
            "insert into cli (cliparcod, climuncodent) values (50, 902);"
            "insert into gt (gtcod, gtdes, gtcstcod, gtcfopcod, gtaliqicms, gtpercredbc) values "
            "(20, 'FRETE SP', '00', 5353, 12, 0), (21, 'FRETE FORA', '00', 6353, 12, 20);"
            "insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfsit, opnfnat, opnfsta, opnfesp, opnfcpr, opnfgtcode, "
            "opnfgtcodi) values (7, 'FRETE', 'CT', 'A', 'S', 'C', 'CT', 'S', 20, 21), "
            "(8, 'FRETE SEM CONTA', 'CT', 'A', 'S', 'C', 'CT', 'N', 20, 21), "
            "(9, 'FRETE SEM GRUPO', 'CT', 'A', 'S', 'C', 'CT', 'S', 20, null), "
            "(100, 'VENDA', 'VE', 'A', 'S', 'C', 'NF', 'S', null, null);"
            "insert into eol (eolempparcod, eolopnfcod) values (1, 7), (1, 8), (1, 9);"
            "insert into tc (tccod, tcdes) values (1, 'BOLETO');"
            "insert into plpg (plpgcod, plpgdes, plpgcondicao) values (3, '30/60/90', '30;60;90')");
        sql(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfdtemi, nfvl, "
                           "nftipoemissao) values (501, 1, 50, 1001, '1', 100, current_date, 300, 'P'), "
                           "(502, 1, 50, 1002, '1', 100, current_date, 200, 'P');"
                           "insert into nfe (nfenfcod, nfechave, nfe_infprot_nprot) values (501, '%1', '135260000000001'), "
                           "(502, '%2', '135260000000002')")
                .arg(QString::fromLatin1(Chave1), QString::fromLatin1(Chave2))
                .toUtf8()
                .constData());
    }
    // Types into a code edit and leaves it, as the user does.
    static void digitarESair(TFormCTe* f, const char* nome, const QString& texto)
    {
        digitar(f, nome, texto);
        f->DBEdit5->setFocus();
        f->DBEditCli->setFocus();
    }
    // The invoice picker answered: the invoices of those numbers marked, then "Incluir".
    void escolherNotas(TFormCTe* f, QList<int> numeros)
    {
        respostas.ResponderDialogo([numeros](QWidget& w) {
            auto& p = static_cast<TFormCTeIncluirNF&>(w);
            for (int n : numeros) {
                EXPECT_TRUE(p.QueryNF.Locate(QStringLiteral("nfnum"), n)) << n;
                p.DBGridNFIncluir->OnDblClick(*p.DBGridNFIncluir);
            }
            p.bbIncluirItemClick();
            return int(mrOk);
        });
        Achar<QPushButton>(f, "bbIncluirNotas")->click();
    }
    static QString Parcelas(TDMCTe& m)
    {
        QStringList r;
        for (m.QCTePlpg.First(); !m.QCTePlpg.Eof(); m.QCTePlpg.Next())
            r << m.QCTePlpg[u"cteplpgv"].AsDecimal().Texto();
        return r.join(u',');
    }
};

TEST_F(FormCTeTest, ACTeIsEnteredWithItsInvoicesAndInstallmentsAndSavedWhole)
{
    auto* f = abrir<TFormCTe>("formcte");
    TQuery& c = f->DM->QCTe;
    respostas.AceitarAvisos();
    clicar(f, "tbNovo");
    digitarESair(f, "DBEditCli", QStringLiteral("50"));
    // The client is delivered in another state: the interstate group, which operation 9 lacks.
    digitarESair(f, "DBEditOpNF", QStringLiteral("9"));
    EXPECT_EQ(respostas.TextosMensagens().value(0),
              QStringLiteral("Essa Operação não possui Grupo de Tributação InterEstadual configurado."));
    EXPECT_TRUE(c[u"cteopnfcod"].IsNull());
    digitarESair(f, "DBEditOpNF", QStringLiteral("7"));
    EXPECT_EQ(c[u"ctecfopcod"].AsInteger(), 6353);
    EXPECT_EQ(c[u"ctepercredbcicms"].AsDecimal().Texto(), u"20.0000");

    // Two invoices picked, the second removed again.
    escolherNotas(f, {1001, 1002});
    EXPECT_EQ(f->QueryNF.RecordCount(), 2);
    EXPECT_EQ(c[u"ctevlmerc"].AsDecimal().Texto(), u"500.0000");
    ASSERT_TRUE(f->QueryNF.Locate(QStringLiteral("nfnum"), 1002));
    respostas.Responder(mrYes);
    f->DBGridNotasDblClick();
    EXPECT_EQ(f->QueryNF.RecordCount(), 1);
    EXPECT_EQ(c[u"ctevlmerc"].AsDecimal().Texto(), u"300.0000");
    // Picked again, the invoice already on the CT-e is not added twice.
    escolherNotas(f, {1001});
    EXPECT_EQ(f->QueryNF.RecordCount(), 1);

    // The value: ICMS 12 % of 20 % of 100,01, rounded once.
    digitar(f, "DBEdit5", QStringLiteral("100,01"));
    f->DBEditCli->setFocus();
    EXPECT_EQ(c[u"ctebcicms"].AsDecimal().Texto(), u"100.0100");
    EXPECT_EQ(c[u"ctevlicms"].AsDecimal().Texto(), u"2.4002");
    digitar(f, "DBEdit5", QStringLiteral("100"));
    f->DBEditCli->setFocus();

    // The plan's installments; their sum differing from the value refuses the save.
    digitarESair(f, "DBEditTC", QStringLiteral("1"));
    digitarESair(f, "DBEditPlpg", QStringLiteral("3"));
    EXPECT_EQ(Parcelas(*f->DM), u"33.3400,33.3300,33.3300");
    TQuery& p = f->DM->QCTePlpg;
    p.First();
    p.Edit();
    p[u"cteplpgv"].SetAsDecimal(*TDecimal::DeTexto(QStringLiteral("50")));
    p.Post();
    p.Next();
    p.Edit();
    p[u"cteplpgv"].SetAsDecimal(*TDecimal::DeTexto(QStringLiteral("49.99")));
    p.Post();
    p.Next();
    p.Delete();
    respostas.Limpar();
    respostas.AceitarAvisos();
    respostas.Responder(mrYes);
    clicar(f, "tbGravar");
    EXPECT_EQ(respostas.TextosMensagens().value(1),
              QStringLiteral("O valor do Conhecimento difere do somatório das parcelas lançadas nas condições de "
                             "pagamento\r\nValor do Conhecimento: 100,00\r\nValor das Parcelas: 99,99"));
    EXPECT_TRUE(c.IsEditing());
    EXPECT_EQ(linhas("select count(*) from cte"), u"0");

    p.Last();
    p.Edit();
    p[u"cteplpgv"].SetAsDecimal(*TDecimal::DeTexto(QStringLiteral("50")));
    p.Post();
    respostas.Responder(mrYes);
    clicar(f, "tbGravar");
    EXPECT_FALSE(c.IsEditing());
    const QString codigo = linhas("select ctecod from cte");
    EXPECT_EQ(linhas("select ctesta, ctenum, ctedestparcod, cteopnfcod, ctevl, ctevlmerc, ctecstcod, ctecfopcod, "
                     "ctebcicms, ctevlicms, cterespseguro from cte"),
              u"AA,0,50,7,100.0000,300.0000,0,6353,100.0000,2.4000,0");
    EXPECT_EQ(linhas("select cteplpgparc, cteplpgv, cteplpgtccod from cteplpg order by 1"),
              u"1,50.0000,1;2,50.0000,1");
    EXPECT_EQ(linhas(QStringLiteral("select count(*) from ctexml where ctexmlctecod = ") + codigo), u"1");
    EXPECT_EQ(linhas("select nfnum, coalesce(nfctecod, 0) from nf order by nfnum"), QStringLiteral("1001,") + codigo + QStringLiteral(";1002,0"));
    EXPECT_TRUE(f->tbAlterar->isEnabled());
    EXPECT_TRUE(f->tbCTE->isEnabled());
}

TEST_F(FormCTeTest, WithoutReceivablesNoInstallmentIsKeptAndACTeNumberedElsewhereIsNotSavedOver)
{
    auto* f = abrir<TFormCTe>("formcte");
    TQuery& c = f->DM->QCTe;
    respostas.AceitarAvisos();
    clicar(f, "tbNovo");
    digitarESair(f, "DBEditCli", QStringLiteral("50"));
    digitarESair(f, "DBEditOpNF", QStringLiteral("8"));
    EXPECT_FALSE(f->PageControl1->isTabVisible(1));
    escolherNotas(f, {1002});
    digitar(f, "DBEdit5", QStringLiteral("80"));
    f->DBEditCli->setFocus();
    // An installment typed before the operation was chosen is not kept.
    TQuery& p = f->DM->QCTePlpg;
    p.Append();
    p[u"cteplpgparc"].SetAsInteger(1);
    p[u"cteplpgtccod"].SetAsInteger(1);
    p[u"cteplpgv"].SetAsDecimal(*TDecimal::DeTexto(QStringLiteral("80")));
    p[u"cteplpgdtvenc"].SetAsDate(QDate::currentDate().addDays(10));
    p.Post();
    respostas.Responder(mrYes);
    clicar(f, "tbGravar");
    EXPECT_FALSE(c.IsEditing()) << respostas.TextosMensagens().join(u'|').toStdString();
    EXPECT_EQ(linhas("select ctevl, ctecfopcod from cte"), u"80.0000,6353");
    EXPECT_EQ(linhas("select count(*) from cteplpg"), u"0");

    // Numbered by another workstation after it was opened here: the save is refused and changes nothing.
    clicar(f, "tbAlterar");
    ASSERT_TRUE(c.IsEditing());
    sql("update cte set ctesta = 'FT', ctenum = 15");
    digitar(f, "DBEdit5", QStringLiteral("90"));
    f->DBEditCli->setFocus();
    respostas.Limpar();
    respostas.AceitarAvisos();
    respostas.Responder(mrYes);
    clicar(f, "tbGravar");
    EXPECT_TRUE(respostas.TextosMensagens().join(u'|').contains(QStringLiteral("não pode mais ser alterado")))
        << respostas.TextosMensagens().join(u'|').toStdString();
    EXPECT_EQ(linhas("select ctesta, ctenum, ctevl from cte"), u"FT,15,80.0000");
}

} // namespace
} // namespace tavoren::test
