// The document search dialog over the lists of the payment with received documents: payables only with a supplier,
// the cheques list fixed to the cheque collection type, every company's titles each with its company, the
// situations and dates, a new search replacing the list, typed text found as it stands.
#include "finance/payables/UnBuscaDoc.h"
#include "framework/widgets/DBGrid.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QPointer>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class BuscaDocTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Supplier 60 and client 50; company 9 of the group; payables of both companies, one awaiting clearing;
        // cheques (type 12, 'CH') of both companies, a bank slip and a returned cheque.
        sql("insert into par (parcod, pardes, parfan) values (50, 'MERCADO BOM', 'BOM'), (60, 'ATACADO NORTE', "
            "  'NORTE'), (61, 'OUTRO FORNECEDOR', 'OUTRO'), (9, 'FILIAL', 'FILIAL');"
            "insert into cli (cliparcod) values (50); insert into forn (forparcod) values (60), (61);"
            "insert into emp (empparcod) values (9);"
            "insert into conta (conta_id, conta_descricao, conta_tipo) values (900, 'VENDAS', 'R'), "
            "  (901, 'COMPRAS', 'D');"
            "insert into doc (docempparcod, doccod, doctipo, docsta, docv, docnum, doctccod, docdvenc, docdlan, "
            "  doc_conta_id, docdevparcod, doc_notafiscal) values"
            " (1, 71, 'CPF', 'LA', 300, '7100', 11, current_date, now(), 901, 60, '10'),"
            " (9, 72, 'CPO', 'LA', 200, '7200', 11, current_date, now(), 901, 60, '11'),"
            " (1, 73, 'CPF', 'AC', 100, '7300', 11, current_date, now(), 901, 60, '12'),"
            " (1, 74, 'CPF', 'LA', 100, '7400', 11, current_date, now(), 901, 61, '13'),"
            " (1, 81, 'CRC', 'LA', 150, '50%', 12, current_date, now(), 900, 50, '20'),"
            " (9, 82, 'CRC', 'LA', 250, '8200', 12, current_date - 40, now() - interval '40 days', 900, 50, '21'),"
            " (1, 83, 'CRC', 'LA', 350, '8300', 13, current_date, now(), 900, 50, '22'),"
            " (1, 84, 'CRO', 'DR', 450, '8400', 12, current_date, now(), 900, 50, '23')");
        lista.Name = QStringLiteral("QDocPag");
    }
    QPointer<TFormBuscaDoc> abrir(const char* tipo)
    {
        QPointer<TFormBuscaDoc> f = new TFormBuscaDoc(lista, grade, QString::fromLatin1(tipo));
        f->AposSelecionar = [this] { ++buscas; };
        MostrarAtiva(f);
        return f;
    }
    QString titulos()
    {
        QStringList t;
        if (lista.Active())
            lista.VisitarRegistros([&](bool) {
                t << lista[u"docempparcod"].AsString() + u':' + lista[u"doccod"].AsString();
            });
        return t.join(u' ');
    }
    TQuery lista;
    TDataSource fonte{&lista, false};
    TDBGrid grade{&fonte};
    int buscas = 0;
    ScriptedAnswers respostas;
};

// The payables list: refused without a supplier (the list as it was); the supplier's open titles of every company,
// each with its company; the situations and "Qualquer Data".
TEST_F(BuscaDocTest, PayablesOfOneSupplierInEveryCompany)
{
    QPointer<TFormBuscaDoc> f = abrir("FORNECEDOR");
    EXPECT_TRUE(f->ListaPagar());
    EXPECT_EQ(f->CBDataAb->currentText(), QStringLiteral("D.Venc"));
    respostas.Responder(mrOk);
    f->tbSelecionarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione um fornecedor para esse tipo de busca!"));
    EXPECT_FALSE(lista.Active());
    EXPECT_EQ(buscas, 0);

    f->EditParCodAb->setText(QStringLiteral("60"));
    const struct {
        int situacao;
        const char* titulos;
    } casos[] = {{0, "1:71 9:72 1:73"}, {1, "1:71 9:72"}, {2, "1:73"}};
    for (const auto& c : casos) {
        f->ComboBoxSit->setCurrentIndex(c.situacao);
        f->tbSelecionarClick();
        EXPECT_EQ(titulos(), QString::fromLatin1(c.titulos)) << c.situacao;
    }
    EXPECT_EQ(buscas, 3);
    EXPECT_FALSE(grade.ReadOnly());
    EXPECT_EQ(lista[u"valor_pag"].AsDecimal().Texto(), QStringLiteral("100.0000"));
    delete f;
}

// The cheques list takes the first cheque collection type and no other (the bank slip is not listed, nor is the
// returned cheque); another company's cheque comes with its company; dates count unless "Qualquer Data"; a new
// search replaces the rows; a '%' typed is looked for as it stands.
TEST_F(BuscaDocTest, TheChequesListIsFixedToTheChequeType)
{
    QPointer<TFormBuscaDoc> f = abrir("CLIENTE");
    EXPECT_FALSE(f->ListaPagar());
    EXPECT_EQ(f->EditTCCod->text(), QStringLiteral("12"));
    EXPECT_EQ(f->EditTcDes->text(), QStringLiteral("CHEQUE"));
    EXPECT_TRUE(f->EditTCCod->isReadOnly());
    EXPECT_FALSE(Achar<QAbstractButton>(f, "sbTC")->isEnabled());

    f->tbSelecionarClick();
    EXPECT_EQ(titulos(), QStringLiteral("1:81")) << "due today";
    f->CBQData->setChecked(true);
    f->tbSelecionarClick();
    EXPECT_EQ(titulos(), QStringLiteral("9:82 1:81"));
    lista.First();
    EXPECT_EQ(lista[u"pardes"].AsString(), QStringLiteral("MERCADO BOM"));
    EXPECT_EQ(lista[u"cob"].AsString().trimmed(), QStringLiteral("CH"));

    const struct {
        const char* edit;
        const char* texto;
        const char* titulos;
    } casos[] = {{"EditNFAb", "21", "9:82"}, {"EditValorAb", "250", "9:82"}, {"EditDocAb", "50%", "1:81"},
                 {"EditDocAb", "5_%", ""}, {"EditDocAb", "'", ""}};
    for (const auto& c : casos) {
        for (const char* e : {"EditDocAb", "EditNFAb", "EditValorAb"})
            Achar(f, e)->clear();
        Achar(f, c.edit)->setText(QString::fromLatin1(c.texto));
        f->tbSelecionarClick();
        EXPECT_EQ(titulos(), QString::fromLatin1(c.titulos)) << c.edit << " " << c.texto;
    }
    EXPECT_TRUE(grade.ReadOnly()) << "an empty list is only looked at";
    delete f;
}

} // namespace
