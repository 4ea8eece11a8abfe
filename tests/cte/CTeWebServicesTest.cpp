// The CT-e component against the tax authority stand-in: the synchronous sending of layout 4.00 (also when asked
// asynchronously), the 3.00 batch with its receipt polling, the consultation by key recovering a lost answer, the
// digest check, the refusals before anything is sent, and what the stand-in refuses in hand-written messages.
#include "ComponenteCTeTeste.h"

#include "cte/model/CTeException.h"
#include "cte/ws/CTeWebServices.h"
#include "cte/ws/VUVuCTeDACTEClass.h"
#include "dfe/DFeGzip.h"
#include "dfe/DFeSSL.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace tavoren;
using namespace tavoren::cte;
using namespace tavoren::cte::teste;
using namespace Qt::Literals::StringLiterals;
using Registro = tavoren::test::AutoridadeFiscalTeste::Registro;

namespace {

// "service result" of each request that reached the stand-in, with "+" when it carried a SOAP header.
QStringList Resumo(const QList<Registro>& pedidos)
{
    QStringList r;
    for (const Registro& p : pedidos)
        r << p.servico + (p.cabecalho ? u"+"_s : QString()) + u' ' + p.resultado;
    return r;
}

struct CTeSefaz : ::testing::Test {
    ComponenteCTeTeste t{true};
    void SetUp() override { ASSERT_EQ(t.sefaz->Erro(), QString()); }
    test::AutoridadeFiscalTeste& sefaz() { return *t.sefaz; }
};

} // namespace

TEST_F(CTeSefaz, SendingUnder400IsSynchronousAndANumberIsAuthorisedOnce)
{
    EXPECT_TRUE(t.cte.WebServices().StatusServico.Executar());
    EXPECT_EQ(t.cte.WebServices().StatusServico.cStat, 107);

    Conhecimento& c = t.Novo(moCTe);
    QList<int> estados;
    t.cte.OnStatusChange = [&] { estados << t.cte.Status(); };
    // Asked asynchronously: layout 4.00 has only the synchronous service.
    EXPECT_TRUE(t.cte.Enviar(u"1"_s, false, false));
    EXPECT_EQ(estados, (QList<int>{stCTeRecepcao, stCTeIdle}));
    EXPECT_TRUE(c.GetConfirmado());
    EXPECT_EQ(c.GetProtocolo(), t.cte.WebServices().Recepcao.Protocolo);
    EXPECT_EQ(c.CTe.procCTe.chCTe, c.GetNumID());
    EXPECT_EQ(ErrosSchema(c.XMLOriginal(), SchemaDoDocumento(moCTe, true)), QString());
    EXPECT_FALSE(t.cte.WebServices().Recepcao.DadosSemCompactar.isEmpty());

    // The same document again, then another key with the same number: refused, never a second document.
    const QString repetido = Mensagem([&] { t.cte.Enviar(u"2"_s); });
    EXPECT_TRUE(repetido.startsWith(u"Rejeição: Duplicidade de CT-e [nProt:"_s + c.GetProtocolo())) << qPrintable(repetido);
    t.cte.Conhecimentos().Clear();
    Conhecimento& outra = t.Novo(moCTe);
    outra.CTe.ide.cCT = 87654321;
    EXPECT_TRUE(Mensagem([&] { t.cte.Enviar(u"3"_s); }).contains(u"com diferença na Chave de Acesso"_s));
    EXPECT_FALSE(outra.GetConfirmado());

    EXPECT_EQ(Resumo(sefaz().Pedidos()),
              (QStringList{u"CTeStatusServico 107"_s, u"CTeRecepcaoSinc 100"_s, u"CTeRecepcaoSinc 204"_s,
                           u"CTeRecepcaoSinc 539"_s}));
}

TEST_F(CTeSefaz, BatchUnder300IsPolledByItsReceipt)
{
    TConfiguracoesCTe& cfg = t.cte.Configuracoes();
    cfg.Geral().VersaoDF = ve300;
    cfg.WebServices().setIntervaloTentativas(500);
    TWebServices& ws = t.cte.WebServices();
    QList<int> esperas;
    ws.RetRecepcao.Aguardar = [&](int ms) { esperas << ms; };

    // Two documents with one number: the second is refused, and the message names it.
    Conhecimento& a = t.Novo(moCTe, mdl01, ve300);
    Conhecimento& b = t.Novo(moCTe, mdl01, ve300);
    b.CTe.ide.cCT = 87654321;
    ASSERT_EQ(sefaz().Comando(u"processamento 2"_s), QString());
    t.cte.Conhecimentos().Assinar();
    EXPECT_TRUE(ws.EnviarLote(u"7"_s, false));
    EXPECT_EQ(Resumo(sefaz().Pedidos()), (QStringList{u"CTeRecepcao+ 103"_s, u"CTeRetRecepcao+ 105"_s,
                                                      u"CTeRetRecepcao+ 105"_s, u"CTeRetRecepcao+ 104"_s}));
    EXPECT_EQ(esperas, (QList<int>{1000, 1000}));
    EXPECT_TRUE(a.GetConfirmado());
    EXPECT_EQ(b.GetcStat(), 539);
    EXPECT_TRUE(b.XMLOriginal().indexOf(u"<cteProc"_s) < 0);
    EXPECT_EQ(ws.RetRecepcao.Msg, u"Conhecimento(s) não confirmados:\r\n123->539-"_s + b.CTe.procCTe.xMotivo + u"\r\n"_s);
    EXPECT_EQ(t.cte.Status(), stCTeIdle);

    // Tentativas 0 is the configuration's default of 5: six queries at most, then the batch is given up.
    cfg.WebServices().setTentativas(0);
    t.cte.Conhecimentos().Clear();
    t.Novo(moCTe, mdl01, ve300).CTe.ide.nCT = 124;
    ASSERT_EQ(sefaz().Comando(u"processamento 9"_s), QString());
    t.cte.Conhecimentos().Assinar();
    esperas.clear();
    EXPECT_EQ(Mensagem([&] { ws.EnviarLote(u"8"_s); }), u"Lote em processamento"_s);
    EXPECT_EQ(ws.RetRecepcao.Consultas, 6);
    EXPECT_EQ(esperas.size(), 5);
}

TEST_F(CTeSefaz, ARepeatedReceiptQueryDropsTheLastProtocolWhole)
{
    t.cte.Configuracoes().Geral().VersaoDF = ve300;
    TWebServices& ws = t.cte.WebServices();
    ws.RetRecepcao.Aguardar = [](int) {};
    Conhecimento& c = t.Novo(moCTe, mdl01, ve300);
    t.cte.Conhecimentos().Assinar();
    ASSERT_TRUE(ws.EnviarLote(u"7"_s, false));
    ASSERT_TRUE(c.GetConfirmado());

    // The authority's message of the protocol goes with it, even when the next answer is lost.
    c.CTe.procCTe.cMsg = 7;
    c.CTe.procCTe.xMsg = u"anterior"_s;
    sefaz().Falhar(u"CTeRetRecepcao"_s, u"descartar"_s);
    Mensagem([&] { ws.RetRecepcao.Executar(); });
    EXPECT_EQ(c.CTe.procCTe.cStat, 0);
    EXPECT_EQ(c.CTe.procCTe.nProt, QString());
    EXPECT_EQ(c.CTe.procCTe.cMsg, 0);
    EXPECT_EQ(c.CTe.procCTe.xMsg, QString());
}

TEST_F(CTeSefaz, ALostAnswerIsRecoveredByTheConsultation)
{
    Conhecimento& c = t.Novo(moCTe);
    sefaz().Falhar(u"CTeRecepcaoSinc"_s, u"descartar"_s);
    EXPECT_TRUE(Mensagem([&] { t.cte.Enviar(u"1"_s); }).contains(u"Resposta desconhecida"_s));
    EXPECT_TRUE(t.cte.WebServices().Recepcao.RespostaDesconhecida);
    EXPECT_FALSE(c.GetConfirmado());

    EXPECT_TRUE(t.cte.Consultar());
    EXPECT_EQ(t.cte.WebServices().Consulta.cStat, 100);
    EXPECT_TRUE(c.GetConfirmado());
    EXPECT_FALSE(c.GetProtocolo().isEmpty());
    EXPECT_EQ(ErrosSchema(c.XMLOriginal(), SchemaDoDocumento(moCTe, true)), QString());

    // A digest that differs from the authority's (here in letter case only) is refused and changes nothing.
    t.cte.Conhecimentos().Clear();
    Conhecimento& e = t.Novo(moCTe);
    e.CTe.ide.nCT = 124;
    sefaz().Falhar(u"CTeRecepcaoSinc"_s, u"descartar"_s);
    Mensagem([&] { t.cte.Enviar(u"2"_s); });
    e.CTe.signature.DigestValue = e.CTe.signature.DigestValue.toLower();
    EXPECT_EQ(Mensagem([&] { t.cte.Consultar(); }), u"DigestValue do documento "_s + e.GetNumID() + u" não confere."_s);
    EXPECT_FALSE(e.GetConfirmado());

    // A key the authority does not know; a bad key is refused before any call.
    EXPECT_TRUE(t.cte.Consultar(ChaveTeste(57, 999, u"11222333000181"_s)));
    EXPECT_EQ(t.cte.WebServices().Consulta.cStat, 217);
    EXPECT_EQ(t.cte.Conhecimentos().Count(), 0);
    const qsizetype pedidos = sefaz().Pedidos().size();
    EXPECT_EQ(Mensagem([&] { t.cte.Consultar(u"3524"_s); }), u"Chave \"3524\" inválida."_s);
    EXPECT_EQ(sefaz().Pedidos().size(), pedidos);
}

TEST(VUVuCTeEnviar, RefusesTheListBeforeSigning)
{
    ComponenteCTeTeste t;
    EXPECT_EQ(Mensagem([&] { t.cte.Enviar(u"1"_s); }), u"ERRO: Nenhum CT-e adicionado ao Lote"_s);
    EXPECT_EQ(Mensagem([&] { t.cte.Consultar(); }), u"ERRO: Nenhum CT-e ou Chave Informada!"_s);
    struct Caso {
        int documentos;
        bool sincrono;
        const char16_t* recusa; // '' passes the count (and then fails on the missing 3.00 schemas)
    };
    t.cte.Configuracoes().Geral().VersaoDF = ve300;
    for (const Caso& caso :
         {Caso{2, true, u"ERRO: Conjunto de CT-e transmitidos (máximo de 1 CT-e) excedido. Quantidade atual: 2"},
          Caso{51, false, u"ERRO: Conjunto de CT-e transmitidos (máximo de 50 CT-e) excedido. Quantidade atual: 51"},
          Caso{50, false, u""}}) {
        SCOPED_TRACE(caso.documentos);
        t.cte.Conhecimentos().Clear();
        for (int i = 0; i < caso.documentos; ++i)
            t.Novo(moCTe, mdl01, ve300).CTe.ide.nCT = 100 + i;
        const QString mensagem = Mensagem([&] { t.cte.Enviar(u"1"_s, false, caso.sincrono); });
        const QString recusa = QString::fromUtf16(caso.recusa);
        if (recusa.isEmpty()) {
            EXPECT_FALSE(mensagem.startsWith(u"ERRO: Conjunto"_s)) << qPrintable(mensagem);
            EXPECT_FALSE(t.cte.Conhecimentos()[49].XMLAssinado().isEmpty());
        } else {
            EXPECT_EQ(mensagem, recusa);
            EXPECT_TRUE(t.cte.Conhecimentos()[0].XMLAssinado().isEmpty());
        }
    }
}

TEST_F(CTeSefaz, StandInRefusesWhatAnAuthorityRefuses)
{
    Conhecimento& c = t.Novo(moCTe);
    c.Assinar();
    const QString assinado = c.XMLAssinado();
    const QString wsdl = u"http://www.portalfiscal.inf.br/cte/wsdl/CTeRecepcaoSincV4"_s;
    const auto postar = [&](const QByteArray& pfx, const QString& documento) {
        dfe::TDFeSSL ssl;
        if (!pfx.isEmpty()) {
            ssl.setDadosPFX(pfx);
            ssl.setSenha(test::AssinaturaTeste::Instancia().Senha());
        }
        ssl.ArquivoCA = sefaz().ArquivoCA();
        ssl.TimeOut = 15000;
        const QString envelope = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap12:Envelope "
                                 u"xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"><soap12:Body>"
                                 u"<cteDadosMsg xmlns=\""_s +
                                 wsdl + u"\">"_s + dfe::CompactarGzipBase64(documento) +
                                 u"</cteDadosMsg></soap12:Body></soap12:Envelope>"_s;
        return ssl.Enviar(envelope, sefaz().Base() + u"/CTe_SP_H/CTeRecepcaoSinc"_s, wsdl + u"/cteRecepcao"_s);
    };
    const QString cte = assinado.mid(assinado.indexOf(u"<CTe "_s));
    // Re-signed after the change: the signature holds, the key's check digit does not.
    const QString chave = c.GetNumID();
    const QChar digito = chave.back() == u'9' ? u'0' : QChar(chave.back().unicode() + 1);
    QString digitoErrado = cte;
    digitoErrado.replace(u"CTe"_s + chave, u"CTe"_s + chave.left(43) + digito)
        .replace(u"<cDV>"_s + chave.back() + u"</cDV>"_s, u"<cDV>"_s + digito + u"</cDV>"_s)
        .remove(QRegularExpression(u"<Signature.*</Signature>"_s));
    QString erro;
    digitoErrado = test::AssinaturaTeste::Instancia().Assinar(digitoErrado, erro, u"CTe"_s, u"infCte"_s);
    ASSERT_FALSE(digitoErrado.isEmpty()) << qPrintable(erro);

    EXPECT_THROW(postar({}, cte), dfe::EVUVuDFeException);
    postar(test::AssinaturaTeste::Instancia().Empresa().pfx, QString(cte).replace(u"<vTPrest>"_s, u"<vTPrest>1"_s));
    postar(test::AssinaturaTeste::Instancia().Empresa().pfx, digitoErrado);
    postar(test::AssinaturaTeste::Instancia().Empresa().pfx, cte);
    postar(test::AssinaturaTeste::Instancia().Empresa().pfx, cte);

    const QList<Registro> r = sefaz().Registros();
    ASSERT_EQ(r.size(), 5);
    EXPECT_EQ(r[0].tipo, u"recusa"_s);
    EXPECT_EQ(r[1].resultado, u"297"_s); // the signed value changed: the digest does not verify
    EXPECT_EQ(r[2].resultado, u"236"_s);
    EXPECT_EQ(r[3].resultado, u"100"_s);
    EXPECT_EQ(r[4].resultado, u"204"_s);
    EXPECT_EQ(r[4].cnpj, u"11222333000181"_s);
}

// Sent with printing asked and a layout linked, each authorised document goes to the layout; without the flag none.
TEST_F(CTeSefaz, SendingPrintsTheAuthorisedDocumentsOnTheLinkedLayout)
{
    struct Layout : TVUVuCTeDACTEClass {
        QStringList chaves;
        void ImprimirDACTE(TCTe* cte) override { chaves << cte->procCTe.chCTe; }
    } layout;
    t.cte.setDACTE(&layout);
    Conhecimento& c = t.Novo(moCTe);
    EXPECT_TRUE(t.cte.Enviar(u"1"_s, true));
    ASSERT_TRUE(c.GetConfirmado());
    EXPECT_EQ(layout.chaves, QStringList{c.GetNumID()});
    t.cte.Conhecimentos().Clear();
    Conhecimento& outro = t.Novo(moCTe);
    outro.CTe.ide.nCT = 2;
    EXPECT_TRUE(t.cte.Enviar(u"2"_s, false));
    EXPECT_EQ(layout.chaves.size(), 1);
}
