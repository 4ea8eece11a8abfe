// The cost update over a period offscreen: the cost typed with a comma reaches f_atualizar_custo with four decimals
// and the company's sale items of the product in the period take it (the last day whole); the function's refusals
// shown as warnings without "Custo Atualizado.", the screen's own checks calling nothing.
#include "products/costs/UnFormAtualCusto.h"

#include "PrecoTeste.h"
#include "TelaTeste.h"
#include "framework/data/EventosConsulta.h"
#include "framework/widgets/UnMensSenha.h"

#include <QDateEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tavoren::test {
namespace {

class FormAtualCustoTest : public PrecoTeste, public TelaTeste {
protected:
    void SetUp() override
    {
        PrecoTeste::SetUp();
        Sessao().Usuario = 30;
        Sessao().Login = QStringLiteral("maria");
        // Sales of product 100: two in March in company 1, one on April 1st, one deleted, one of company 10, and an
        // entry invoice of the same day.
        sql("insert into usu (usulogin, ususenha, usufunparcod) values ('maria', md5('s3nha'), 30);"
            "update est set estdispven = 'S' where estempparcod = 1;"
            "insert into opnf (opnfcod, opnfdes, opnfnat) values (5102, 'VENDA', 'S'), (1102, 'COMPRA', 'E');"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfopnfcod, nfdtemi, nfsta) values "
            " (1, 1, 20, 10, 5102, '2026-03-01 00:00', 'NO'), (2, 1, 20, 11, 5102, '2026-03-31 23:59:59', 'NO'),"
            " (3, 1, 20, 12, 5102, '2026-04-01 00:00', 'NO'), (4, 1, 20, 13, 5102, '2026-03-10', 'EX'),"
            " (5, 10, 20, 14, 5102, '2026-03-10', 'NO'), (6, 1, 20, 15, 1102, '2026-03-10', 'NA');"
            "insert into nfi (nfinfcod, nfiprocod, nfiqtde, nficustoreal, nficustocompra) values "
            " (1, 100, 1, 3, 3), (1, 101, 1, 3, 3), (2, 100, 1, 3, 3), (3, 100, 1, 3, 3), (4, 100, 1, 3, 3),"
            " (5, 100, 1, 3, 3), (6, 100, 1, 3, 3)");
    }
    void TearDown() override
    {
        Fechar();
        Sessao().Login.clear();
        PrecoTeste::TearDown();
    }
    TFormAtualCusto* abrir()
    {
        auto* f = new TFormAtualCusto;
        Mostrar(f);
        return f;
    }
    void periodo(TFormAtualCusto* f, QDate inicio, QDate fim)
    {
        f->Dtinicio->setDate(inicio);
        f->Dtfim->setDate(fim);
    }
    // The next password confirmation answered with the user's password.
    void confirmarSenha()
    {
        respostas.ResponderDialogo([](QWidget& w) {
            auto& d = static_cast<TFormMensSenha&>(w);
            d.show();
            Digitar(d.EditSenha, QStringLiteral("s3nha"));
            d.bbOk->click();
            return d.ModalResult();
        });
    }
    QString custos() { return linhas("select nfinfcod, nfiprocod, nficustoreal, nficustocompra from nfi order by 1, 2"); }
};

TEST_F(FormAtualCustoTest, TheCostReachesTheSaleItemsOfThePeriod)
{
    auto* f = abrir();
    EXPECT_EQ(f->Dtinicio->date(), ObterDataHoraServidor().date());
    digitarCodigo("EditProCod", QStringLiteral("100"), "EditCusto");
    EXPECT_EQ(f->EditProDes->text(), QStringLiteral("ARROZ TIPO 1 5KG"));
    digitar("EditCusto", QStringLiteral("12,5"));
    // Another product empties the cost typed for this one.
    digitar("EditProCod", QStringLiteral("101"));
    EXPECT_TRUE(f->EditCusto->text().isEmpty());
    digitarCodigo("EditProCod", QStringLiteral("100"), "EditCusto");
    digitar("EditCusto", QStringLiteral("12,5"));
    periodo(f, QDate(2026, 3, 1), QDate(2026, 3, 31));
    confirmarSenha();
    respostas.Responder(mrOk);
    clicar("tbCalcular");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Custo Atualizado."));
    EXPECT_EQ(f->MemoRetorno->toPlainText(),
              QStringLiteral("Custo 12.5000 gravado em 2 item(ns) de venda do produto 100 de 01/03/2026 a 31/03/2026."));
    EXPECT_EQ(custos(), QStringLiteral("1,100,12.5000,12.5000;1,101,3.0000,3.0000;2,100,12.5000,12.5000;"
                                       "3,100,3.0000,3.0000;4,100,3.0000,3.0000;5,100,3.0000,3.0000;"
                                       "6,100,3.0000,3.0000"));
}

TEST_F(FormAtualCustoTest, RefusalsAreWarningsAndNoSuccess)
{
    auto* f = abrir();
    const QString antes = custos();
    // The screen's own checks: nothing is asked or called.
    struct Caso {
        const char *produto, *custo, *mensagem;
    };
    for (const Caso& c : {Caso{"", "5", "Informe o produto que será atualizado."},
                          Caso{"100", "0", "Informe um custo válido."}}) {
        digitarCodigo("EditProCod", QString::fromLatin1(c.produto), "EditCusto");
        digitar("EditCusto", QString::fromLatin1(c.custo));
        respostas.Responder(mrOk);
        clicar("tbCalcular");
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_TRUE(respostas.Dialogos().isEmpty());
    }
    // A reversed period goes to the function, which refuses it.
    digitarCodigo("EditProCod", QStringLiteral("100"), "EditCusto");
    digitar("EditCusto", QStringLiteral("12,5"));
    periodo(f, QDate(2026, 3, 31), QDate(2026, 3, 1));
    confirmarSenha();
    respostas.Responder(mrOk);
    clicar("tbCalcular");
    const QString recusa = QStringLiteral("A data inicial deve ser igual ou anterior à data final.");
    EXPECT_EQ(respostas.Ultima().mensagem, recusa);
    EXPECT_EQ(respostas.Ultima().tipo, quint8(tmAdvertencia));
    EXPECT_FALSE(respostas.TextosMensagens().contains(QStringLiteral("Custo Atualizado.")));
    EXPECT_EQ(f->MemoRetorno->toPlainText(), recusa);
    EXPECT_EQ(custos(), antes);

    // The function's refusals, each writing nothing.
    const struct {
        const char* chamada;
        const char* resposta;
    } recusas[] = {
        {"99, 1, 100, 5, '2026-03-01', '2026-03-31'", "0,Usuário 99 não encontrado."},
        {"30, 1, 999, 5, '2026-03-01', '2026-03-31'", "0,Produto 999 não encontrado na empresa 1."},
        {"30, 11, 100, 5, '2026-03-01', '2026-03-31'", "0,Produto 100 não encontrado na empresa 11."},
        {"30, 1, 100, -1, '2026-03-01', '2026-03-31'", "0,Informe um custo maior que zero."},
        {"30, 1, 100, 5, '2026-04-01', '2026-03-31'", "0,A data inicial deve ser igual ou anterior à data final."},
    };
    for (const auto& r : recusas)
        EXPECT_EQ(linhas(QStringLiteral("select codigo, mens from f_atualizar_custo(%1)").arg(QLatin1String(r.chamada))),
                  QString::fromUtf8(r.resposta));
    EXPECT_EQ(custos(), antes);
}

} // namespace
} // namespace tavoren::test
