// The payment of payables with received cheques: the screen's three ways (equal totals, payables renegotiated,
// the excess as the company's own receivable) and a refused group as one table with the desk's balance; the amount
// to pay and its discount or interest, the questions and refusals before saving; and one payable paid at once by two
// workstations, one with a received cheque and one with an own cheque.
#include "DadosPagamentoCheque.h"
#include "finance/payables/UnBuscaDoc.h"
#include "finance/payables/UnPagDoc.h"
#include "finance/services/UnChequeProprio.h"
#include "finance/services/UnPagamentoDocumentos.h"
#include "framework/data/Database.h"
#include "framework/widgets/DBGrid.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QPointer>
#include <QTest>

#include <functional>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class PagDocTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        Sessao().Configuracao.NivelMaximoCentroCusto = 1;
        sql(kDadosPagamentoCheque);
        // A second payable of 100,00 (installment 3 of entry 500), a second cheque of 100,00 and one of no value.
        sql("insert into doc (docempparcod, doccod, doctipo, docsta, docdsta, docv, docnum, doctccod, docdvenc, docdlan, "
            "  doc_conta_id, doc_cc_id, docdevparcod, doc_notafiscal, docbancod, docag, doccc) values"
            " (1, 74, 'CPF', 'LA', now(), 100, '7400', 11, current_date + 40, now(), 901, 10, 60, '13', null, null, null),"
            " (1, 85, 'CRC', 'LA', now(), 100, '000085', 12, current_date, now(), 900, 10, 50, '24', 1, '0101', '4455'),"
            " (1, 86, 'CRC', 'LA', now(), 0, '000086', 12, current_date, now(), 900, 10, 50, '25', 1, '0101', '4455');"
            "insert into cde values (1, 500, 3, 74)");
    }
    void TearDown() override
    {
        Sessao().Configuracao.NivelMaximoCentroCusto = 0;
        CadastroTest::TearDown();
    }
    // The list filled by the document search, as the clerk fills it: the supplier for the payables, any date.
    std::function<int(QWidget&)> buscar(bool pagar)
    {
        return [pagar](QWidget& w) {
            auto& b = dynamic_cast<TFormBuscaDoc&>(w);
            b.show();
            if (pagar)
                b.EditParCodAb->setText(QStringLiteral("60"));
            b.CBQData->setChecked(true);
            b.tbSelecionarClick();
            return int(mrOk);
        };
    }
    QPointer<TFormPagDoc> abrir()
    {
        QPointer<TFormPagDoc> f = new TFormPagDoc;
        MostrarAtiva(f);
        f->tbNovo->click();
        respostas.ResponderDialogo(buscar(true)).ResponderDialogo(buscar(false));
        f->bbSelPagClick();
        f->bbSelRecClick();
        digitar(f, {{f->EditPagCxCod, "1"}, {f->EditRecCxCod, "1"}});
        return f;
    }
    // Codes typed and left, so that their descriptions follow.
    static void digitar(TFormPagDoc* f, std::initializer_list<std::pair<QLineEdit*, const char*>> edits)
    {
        for (const auto& [e, texto] : edits) {
            Redigitar(e, QString::fromLatin1(texto));
            f->DBGrid1->setFocus();
        }
    }
    static void marcar(TFormPagDoc* f, int lista, int codigo)
    {
        TQuery& q = lista == 0 ? f->QDocPag : f->QDocRec;
        ASSERT_TRUE(q.Locate(QStringLiteral("doccod"), codigo)) << codigo;
        f->MarcarDocumento(lista);
    }
    QString saldo()
    {
        return linhas("select coalesce(sum(case cxmvtipo when 'C' then cxmvv else -cxmvv end), 0)::numeric(15,2) "
                      "from cxmv where cxmvcxcod = 1 and cxmvsta = 'B'");
    }
    ScriptedAnswers respostas;
};

// The three ways and a refused group, each from a screen of its own: what the titles became (status, pagdoc key
// carried, the new titles with their links to the installments) and the desk's balance afterwards.
TEST_F(PagDocTest, TheWaysOfPayingAsOneTable)
{
    const struct {
        const char* caso;
        std::vector<int> pagar, receber;
        bool agrupar;
        const char* diferenca; // collection type, account; empty: none typed
        const char* mensagem;
        const char* titulos;   // doccod:docsta:carries the key, in code order
        const char* novos;     // kind:status:value:party:company:installments linked
        const char* saldo;
    } casos[] = {
        {"advanced title in a group", {71}, {83}, true, "", "O agrupamento não deve possuir título antecipado.",
         "71:LA:f 83:AN:f", "", "0.00"},
        {"equal", {71}, {81}, false, "", "Pagamento efetuado com sucesso.", "71:BA:t 81:BA:t", "", "0.00"},
        {"150,00 against 100,00", {72, 74}, {85}, false, "11,901", "Pagamento efetuado com sucesso.",
         "72:RN:f 74:RN:f 85:BA:t", "CPF:BA:100.00:60:1:2 CPF:LA:50.00:60:1:2", "0.00"},
        {"80,00 against 100,00", {73}, {82}, false, "10,20", "Pagamento efetuado com sucesso.", "73:BA:t 82:BA:t",
         "CRO:BA:20.00:1:1:0", "20.00"},
    };
    for (const auto& c : casos) {
        QPointer<TFormPagDoc> f = abrir();
        for (int t : c.pagar)
            marcar(f, 0, t);
        for (int t : c.receber)
            marcar(f, 1, t);
        f->CheckRecAgrupLanc->setChecked(c.agrupar);
        const QStringList diferenca = QString::fromLatin1(c.diferenca).split(u',', Qt::SkipEmptyParts);
        if (!diferenca.isEmpty()) {
            EXPECT_TRUE(f->GroupBoxDiferenca->isEnabled()) << c.caso;
            const QByteArray tc = diferenca[0].toLatin1(), conta = diferenca[1].toLatin1();
            digitar(f, {{f->EditTCCod, tc.constData()}, {f->EditConta, conta.constData()}, {f->EditCC_id, "10"},
                        {f->EditDifCxCod, "1"}});
            f->MEditVenc->setText(QDate::currentDate().addDays(15).toString(QStringLiteral("dd/MM/yyyy")));
        } else {
            EXPECT_TRUE(f->Editvalor->text().isEmpty()) << c.caso;
            EXPECT_FALSE(f->GroupBoxDiferenca->isEnabled()) << c.caso;
        }
        if (QLatin1String(c.caso) == QLatin1String("150,00 against 100,00")) {
            EXPECT_EQ(f->GroupBoxDiferenca->title(), QStringLiteral("Diferença - Novo Documento a Pagar"));
            EXPECT_EQ(f->Editvalor->text(), QStringLiteral("50,00"));
            FotografarTela(f, {.Textos = {{"Editvalor", QStringLiteral("50,00")},
                                          {"LabelValorPagoPag", QStringLiteral("Valor Total a ser Pago: 150,00")}}});
        }
        if (QLatin1String(c.caso) == QLatin1String("80,00 against 100,00"))
            EXPECT_EQ(f->GroupBoxDiferenca->title(), QStringLiteral("Diferença - Novo Documento a Receber"));
        respostas.Responder(mrOk);
        f->tbGravar->click();
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem)) << c.caso;

        QStringList codigos;
        for (int t : c.pagar)
            codigos << QString::number(t);
        for (int t : c.receber)
            codigos << QString::number(t);
        EXPECT_EQ(linhas(QStringLiteral("select string_agg(doccod || ':' || trim(docsta) || ':' || "
                                        "case when doc_pagdoc_id is null then 'f' else 't' end, ' ' order by doccod) from doc "
                                        "where doccod in (%1)")
                             .arg(codigos.join(u','))),
                  QString::fromLatin1(c.titulos))
            << c.caso;
        EXPECT_EQ(linhas(QStringLiteral("select coalesce(string_agg(trim(doctipo) || ':' || trim(docsta) || ':' || "
                                        "round(docv, 2) || ':' || docdevparcod || ':' || docempparcod || ':' || "
                                        "(select count(*) from cde where cdedoccod = doccod), ' ' order by doccod), '') "
                                        "from doc where doc_pagdoc_id = (select max(pagdoc_id) from pagdoc) "
                                        "and doccod not in (%1)")
                             .arg(codigos.join(u','))),
                  QString::fromLatin1(c.novos))
            << c.caso;
        EXPECT_EQ(saldo(), QString::fromLatin1(c.saldo)) << c.caso;
        delete f;
    }
    // Every title the last operations settled or laid down carries its operation's key; the renegotiated ones none.
    EXPECT_EQ(linhas("select count(*), count(distinct doc_pagdoc_id) from doc where doc_pagdoc_id is not null"),
              QStringLiteral("8,3"));
    EXPECT_EQ(linhas("select count(*) from pagdoc"), QStringLiteral("3"));
    // Company 9's cheque: its history row and movement under its own company.
    EXPECT_EQ(linhas("select cxmvempparcod, cxmvtipo, round(cxmvv, 2) from cxmv where cxmvdoccod = 82"),
              QStringLiteral("9,C,100.00"));
    EXPECT_EQ(linhas("select docsdocempparcod from docs where docsdoccod = 82 and docsdocsta = 'BA'"),
              QStringLiteral("9"));
    // The open remainder is due on the date typed.
    EXPECT_EQ(linhas("select docdvenc - current_date from doc where doctipo = 'CPF' and docsta = 'LA' and docv = 50 "
                     "and doc_pagdoc_id is not null"),
              QStringLiteral("15"));
}

// The amount to pay, typed, gives the discount or the interest, and those the amount; the 10 % questions (a title of
// no value asks none); the refusals before anything is written; a payable's payment date proposed by its due date
// when the company says so, a cheque's always today.
TEST_F(PagDocTest, AmountsQuestionsAndRefusals)
{
    sql("update conf set conf_sug_dtpag_venc = 'S' where confempparcod = 1");
    QPointer<TFormPagDoc> f = abrir();
    respostas.Responder(mrOk);
    f->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione ao menos um documento a Pagar."));
    EXPECT_EQ(respostas.Ultima().tipo, int(tmInformacao));

    marcar(f, 0, 71);
    EXPECT_EQ(f->QDocPag[u"docdpag"].AsDate(), QDate::currentDate().addDays(10));
    const struct {
        const char* pago;
        const char* desconto;
        const char* juros;
    } valores[] = {{"90", "10.0000", "0.0000"}, {"110", "0.0000", "10.0000"}, {"100", "0.0000", "0.0000"}};
    for (const auto& v : valores) {
        f->QDocPag.Edit();
        f->QDocPag[u"valor_pag"].SetAsDecimal(*TDecimal::DeTexto(QString::fromLatin1(v.pago)));
        f->QDocPag.Post();
        EXPECT_EQ(f->QDocPag[u"docdescb"].AsDecimal().Texto() + u'/' + f->QDocPag[u"docjurosb"].AsDecimal().Texto(),
                  QString::fromLatin1(v.desconto) + u'/' + QString::fromLatin1(v.juros))
            << v.pago;
    }
    EXPECT_EQ(f->TotalPagoPagar().Texto(), QStringLiteral("100.0000"));

    respostas.Responder(mrOk);
    f->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione ao menos um documento a Receber."));

    marcar(f, 1, 81);
    EXPECT_EQ(f->QDocRec[u"docdpag"].AsDate(), QDate::currentDate());
    f->QDocPag.Edit();
    f->QDocPag[u"docdescb"].SetAsDecimal(*TDecimal::DeTexto("10.01"));
    f->QDocPag.Post();
    EXPECT_EQ(f->Diferenca().Tipo + u'/' + f->Diferenca().Valor.Texto(), QStringLiteral("CRO/10.0100"));
    respostas.Responder(mrNo);
    f->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Valor de descontos informado no documento 71 - ATACADO NORTE excede a 10%. Deseja continuar?"));
    f->QDocPag.Edit();
    f->QDocPag[u"docdescb"].SetAsDecimal(*TDecimal::DeTexto("10"));
    f->QDocPag.Post();
    // A cheque of no value with interest typed: no percentage to ask about.
    marcar(f, 1, 86);
    f->QDocRec.Edit();
    f->QDocRec[u"docjurosb"].SetAsDecimal(*TDecimal::DeTexto("5"));
    f->QDocRec.Post();
    EXPECT_EQ(f->Editvalor->text(), QStringLiteral("15,00"));
    f->EditTCCod->setText(QStringLiteral("11"));
    f->EditConta->setText(QStringLiteral("20"));
    respostas.Responder(mrOk);
    f->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Selecione um Centro de Custo para o documento de diferença que será lançado."));
    EXPECT_EQ(linhas("select count(*) from pagdoc"), QStringLiteral("0"));
    EXPECT_EQ(linhas("select string_agg(distinct trim(docsta), ' ') from doc where doccod in (71, 81, 86)"),
              QStringLiteral("LA"));
    // Esc with No keeps the operation; with Yes the screen is back to idle.
    respostas.Responder(mrNo);
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_FALSE(f->tbNovo->isEnabled());
    respostas.Responder(mrYes);
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_TRUE(f->tbNovo->isEnabled());
    EXPECT_FALSE(f->QDocPag.Active());
    delete f;
}

// Two workstations pay one payable at once, one with a received cheque and one with an own cheque: the title's lock
// lets one through; the other finds it changed and is refused by its number, writing nothing (no pagdoc row, no
// cheque, the account's last number as it was).
TEST_F(PagDocTest, TwoWorkstationsPayOnePayable)
{
    for (int volta = 0; volta < 2; ++volta) {
        sql("delete from cxmvs; delete from cxmv; delete from cheque; delete from pagdoc; delete from doc_baixa_anterior;"
            "delete from docs where docsdocsta <> 'LA';"
            "update doc set docsta = 'LA', docdbai = null, docdpag = null, doc_pagdoc_id = null, docv = 100, "
            "  docjuros = 0, docnum = '7100', docbancod = null, docag = null, doccc = null, doctccod = 11 "
            "  where doccod = 71;"
            "update doc set docsta = 'LA', docdbai = null, docdpag = null, doc_pagdoc_id = null where doccod = 81;"
            "update cx set cxcheque = 1234 where cxcod = 2");
        TDatabase recebido, proprio;
        recebido.Open(params());
        proprio.Open(params());
        std::string erros[2];
        const auto comCheques = [&] {
            try {
                TDocumentoPagamento p;
                p.Empresa = 1;
                p.Codigo = 71;
                p.Status = QStringLiteral("LA");
                p.Numero = QStringLiteral("7100");
                p.Devedor = 60;
                p.Valor = *TDecimal::DeTexto("100");
                p.DataPagamento = QDate::currentDate();
                p.Conta = 901;
                p.TipoCobranca = 11;
                TDocumentoPagamento c = p;
                c.Codigo = 81;
                c.Numero = QStringLiteral("000081");
                c.Devedor = 50;
                c.Conta = 900;
                c.TipoCobranca = 12;
                TPagamentoDocumentos pagamento;
                pagamento.Pagar = {{p}, 1, false};
                pagamento.Receber = {{c}, 1, false};
                pagamento.Empresa = 1;
                pagamento.Usuario = 2;
                PagarComDocumentos(recebido, pagamento);
            } catch (const std::exception& e) {
                erros[0] = e.what();
            }
        };
        const auto comChequeProprio = [&] {
            try {
                TNovoCheque c;
                c.Caixa = 2;
                c.Valor = *TDecimal::DeTexto("100");
                c.Usuario = 2;
                PagarComChequeProprio(proprio, c, {{1, 71}});
            } catch (const std::exception& e) {
                erros[1] = e.what();
            }
        };
        // The first to wait on the title is the first let in.
        CorrerBloqueados("select 1 from doc where doccod = 71 for update",
                         volta == 0 ? std::function<void()>(comCheques) : std::function<void()>(comChequeProprio),
                         volta == 0 ? std::function<void()>(comChequeProprio) : std::function<void()>(comCheques));
        recebido.Close();
        proprio.Close();

        ASSERT_EQ(erros[volta], "") << "the first let in wins";
        const QString erro = QString::fromStdString(erros[1 - volta]);
        EXPECT_TRUE(erro.startsWith(QLatin1String("O Documento: 7100 "))) << erro.toStdString();
        if (volta == 0) {
            EXPECT_EQ(linhas("select docsta from doc where doccod = 71"), QStringLiteral("BA"));
            EXPECT_EQ(linhas("select count(*) from cheque"), QStringLiteral("0"));
            EXPECT_EQ(linhas("select cxcheque from cx where cxcod = 2"), QStringLiteral("1234"));
        } else {
            EXPECT_EQ(linhas("select docsta || ':' || docnum from doc where doccod = 71"), QStringLiteral("AC:1235"));
            EXPECT_EQ(linhas("select count(*) from pagdoc"), QStringLiteral("0"));
            EXPECT_EQ(linhas("select docsta from doc where doccod = 81"), QStringLiteral("LA"));
        }
    }
}

} // namespace
