// The CT-e issuing service over the database and the tax authority stand-in: the company's settings into its
// component, the document read from the CT-e and its invoices (numbered once, sums over the invoices, the ICMS group
// by CST, a CPF party "ISENTO", the CT-e that cannot be read skipped), the sending authorised with key and protocol
// stored, an authorisation after the deadline (150) stored and a cancelled answer (101) not, the XML printed from
// where signing filed it, and the day's log appended.
#include "EmissaoCTeTeste.h"
#include "cte/issuing/UnServicoCTeEmissao.h"

#include "cte/ws/CTeWebServices.h"
#include "cte/ws/Conhecimentos.h"
#include "cte/ws/VUVuCTe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace tavoren;
using namespace tavoren::test;
using namespace Qt::StringLiterals;

namespace {

class ServicoCTeTest : public EmissaoCTeTest {
protected:
    void SetUp() override
    {
        EmissaoCTeTest::SetUp();
        servico.OnMensagem = [this](const QString& texto, int tipo) {
            mensagens << QString::number(tipo) + u'|' + texto;
        };
    }
    cte::Conhecimento* Documento()
    {
        cte::TConhecimentos& l = servico.Componente().Conhecimentos();
        return l.Count() == 1 ? &l[0] : nullptr;
    }
    QStringList Erros() const
    {
        QStringList r;
        for (const QString& m : mensagens)
            if (m.startsWith(u"1|"_s))
                r << m.mid(2);
        return r;
    }

    TServicoCTe servico;
    QStringList mensagens;
};

// The company's settings reach the component; a missing row or an environment that is neither 1 nor 2 is told.
TEST_F(ServicoCTeTest, TheCompanysSettingsConfigureTheComponent)
{
    servico.Configurar();
    EXPECT_EQ(Erros(), QStringList());
    cte::TConfiguracoesCTe& c = servico.Componente().Configuracoes();
    EXPECT_EQ(c.WebServices().Ambiente, dfe::taHomologacao);
    EXPECT_EQ(c.WebServices().UF(), u"SP"_s);
    EXPECT_EQ(c.Arquivos().PathCTe, home.filePath(u"xml"_s));
    EXPECT_EQ(c.Arquivos().PathSchemas(), home.filePath(u"schemas/cte/"_s));
    EXPECT_TRUE(c.Arquivos().SepararPorMes());

    struct Caso {
        const char* nome;
        const char* sql;
        QString erro;
    };
    const Caso casos[] = {
        {"environment 3", "alter table confcte drop constraint confcte_confcte_ambiente_check; update confcte set "
                          "confcte_ambiente = 3",
         u"Não foi possível obter o tipo de ambiente com o valor: 3\r\nValores Aceitos: \r\n1 - Produção \r\n2 - "
         "Homologação "_s},
        {"no settings row", "delete from confcte",
         u"Não foi encontrada nenhuma configuração de CT-e válida\r\nAcesse \"Configuração\" e preencha os dados "
         "corretamente."_s},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        sql(caso.sql);
        mensagens.clear();
        servico.Configurar();
        EXPECT_EQ(Erros(), QStringList{caso.erro});
    }
    // Without a callback an error raises.
    servico.OnMensagem = nullptr;
    EXPECT_EQ(Recusa([this] { servico.Configurar(); }), casos[1].erro);
}

// What the document is built from, case by case; a CT-e that cannot be read is told and left out.
TEST_F(ServicoCTeTest, TheDocumentIsBuiltFromTheCTeAndItsInvoices)
{
    servico.Configurar();
    struct Caso {
        const char* nome;
        std::function<void()> preparar;
        QString erro; // '' when the document is built
        std::function<void(const cte::TCTe&)> conferir;
    };
    const auto semGrupoICMS = [](const cte::TCTe& c) {
        EXPECT_EQ(c.imp.ICMS.ICMS00.vBC.toDouble(), 0.0);
        EXPECT_EQ(c.imp.ICMS.ICMS90.vBC.toDouble(), 0.0);
        EXPECT_EQ(c.imp.ICMS.ICMS90.vICMS.toDouble(), 0.0);
    };
    const Caso casos[] = {
        {"two invoices: keys, weights and volumes summed",
         [this] {
             CTe(900, 0);
             // 30,004 kg in 3 volumes; the second has no weight of its own (its items: 10 x 2 + 12 x 1) and counts
             // its 2 volumes from nfnumvol. Beans are carried in the largest quantity.
             Nota(900, 501, 30.004, 3, 0, {{100, 5002, 4}});
             Nota(900, 502, 0, 0, 2, {{100, 5002, 10}, {101, 5003, 12}});
         },
         {},
         [](const cte::TCTe& c) {
             ASSERT_EQ(c.infCTeNorm.infDoc.infNFe.Count(), 2);
             EXPECT_EQ(c.infCTeNorm.infDoc.infNFe[0].chave, cte::teste::ChaveTeste(55, 501));
             EXPECT_EQ(c.infCTeNorm.infDoc.infNFe[1].chave, cte::teste::ChaveTeste(55, 502));
             ASSERT_EQ(c.infCTeNorm.infCarga.infQ.Count(), 2);
             EXPECT_EQ(c.infCTeNorm.infCarga.infQ[0].tpMed, u"PESO BRUTO"_s);
             EXPECT_EQ(c.infCTeNorm.infCarga.infQ[0].qCarga.toDouble(), 62.0);
             EXPECT_EQ(c.infCTeNorm.infCarga.infQ[1].qCarga.toDouble(), 5.0);
             EXPECT_EQ(c.infCTeNorm.infCarga.proPred, u"FEIJAO"_s);
             EXPECT_EQ(c.infCTeNorm.infCarga.vCarga.toDouble(), 500.0);
             EXPECT_EQ(c.imp.ICMS.SituacaoICMS, dfe::cst00);
             EXPECT_EQ(c.imp.ICMS.ICMS00.vBC.toDouble(), 100.0);
             EXPECT_EQ(c.imp.ICMS.ICMS00.pICMS.toDouble(), 12.0);
             EXPECT_EQ(c.imp.ICMS.ICMS00.vICMS.toDouble(), 12.0);
             EXPECT_EQ(c.ide.nCT, 15);
             EXPECT_EQ(c.ide.serie, 3);
             EXPECT_EQ(c.ide.cCT, 900);
             EXPECT_EQ(c.ide.verProc, u"4.0"_s);
             EXPECT_EQ(c.ide.cMunFim, 3509502);
             EXPECT_EQ(c.Emit.IE, u"110042490114"_s);
             EXPECT_EQ(c.Emit.enderEmit.nro, u"120"_s);
             EXPECT_EQ(c.Emit.enderEmit.CEP, 1001000);
             EXPECT_EQ(c.dest.IE, u"244131441110"_s);
             EXPECT_EQ(c.receb.CNPJCPF, u"33000167000101"_s);
             EXPECT_EQ(c.infCTeNorm.seg[0].xSeg, u"SEGURADORA SOL"_s);
             EXPECT_EQ(c.infCTeNorm.rodo.RNTRC, u"00000000"_s);
         }},
        {"no invoice",
         [this] { CTe(900, 0); }, u"Problema ao Gerar CT-e:900\r\nNão foi possível encontrar dados para o CT-e Código: 900"_s,
         nullptr},
        {"an invoice without its NF-e row",
         [this] {
             CTe(900, 0);
             Nota(900, 501, 10, 1, 0, {{100, 5002, 1}}, false);
         },
         u"Problema ao Gerar CT-e:900\r\nNão foi possível encontrar dados para o CT-e Código: 900"_s, nullptr},
        {"CST 90: its own group, no values",
         [this] {
             CTe(900, 90);
             Nota(900, 501, 10, 1, 0, {{100, 5002, 1}});
         },
         {},
         [&](const cte::TCTe& c) {
             EXPECT_EQ(c.imp.ICMS.SituacaoICMS, dfe::cst90);
             semGrupoICMS(c);
         }},
        {"CST 99 is no CST",
         [this] {
             CTe(900, 99);
             Nota(900, 501, 10, 1, 0, {{100, 5002, 1}});
         },
         u"Problema ao Gerar CT-e:900\r\nNão foi possível obter a CST com o valor: 99"_s, nullptr},
        {"a CPF client without registration",
         [this] {
             sql("update par set parcnpjcpf = '12345678909', parierg = '' where parcod = 50");
             CTe(900, 0);
             Nota(900, 501, 10, 1, 0, {{100, 5002, 1}});
         },
         {},
         [](const cte::TCTe& c) {
             EXPECT_EQ(c.dest.IE, u"ISENTO"_s);
             EXPECT_EQ(c.receb.IE, u"ISENTO"_s);
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        sql("delete from nfi; delete from nfe; delete from nf; delete from cpr; delete from ctexml; delete from cte; "
            "update el set elnfnum = 14; update par set parcnpjcpf = '33000167000101', parierg = '244.131.441.110' "
            "where parcod = 50");
        caso.preparar();
        mensagens.clear();
        servico.CTes.clear();
        servico.AdicionarCTe(900);
        EXPECT_TRUE(servico.GerarXML());
        EXPECT_EQ(Erros(), caso.erro.isEmpty() ? QStringList() : QStringList{caso.erro});
        EXPECT_EQ(linhas("select ctenum, cteserie, ctesta from cte where ctecod = 900"), u"15,3,FT");
        cte::Conhecimento* doc = Documento();
        if (!caso.conferir) {
            EXPECT_EQ(doc, nullptr);
            EXPECT_EQ(linhas("select coalesce(ctexmlchave, '') from ctexml where ctexmlctecod = 900"), u"");
            continue;
        }
        ASSERT_NE(doc, nullptr);
        caso.conferir(doc->CTe);
        EXPECT_EQ(cte::teste::ErrosSchema(doc->XMLAssinado(), cte::teste::SchemaDoDocumento(cte::moCTe)), u""_s);
        EXPECT_EQ(linhas("select ctexmlchave from ctexml where ctexmlctecod = 900"), doc->GetNumID());
    }
    EXPECT_EQ(sefaz->Pedidos().size(), 0);

    // Generated again: the same number and key, no second receivable.
    const QString chave = linhas("select ctexmlchave from ctexml where ctexmlctecod = 900");
    sql("update el set elnfnum = 40");
    EXPECT_TRUE(servico.GerarXML());
    EXPECT_EQ(linhas("select ctenum, ctexmlchave from cte join ctexml on ctexmlctecod = ctecod"), u"15,"_s + chave);
    EXPECT_EQ(Documento()->GetNumID(), chave);

    // The company (issuer and sender) without its state registration: nothing is numbered or built, the refusal
    // naming what it lacks and the company register.
    sql("update par set parcnpjcpf = '12345678909', parierg = '' where parcod = 1");
    servico.Componente().Conhecimentos().Clear();
    mensagens.clear();
    EXPECT_FALSE(servico.GerarXML());
    EXPECT_EQ(Documento(), nullptr);
    EXPECT_EQ(Erros(), QStringList{u"A empresa 1 - TRANSPORTADORA TAVOREN LTDA não pode emitir CT-e que a SEFAZ "
                                   "autorize: falta a inscrição estadual. Complete o cadastro da empresa em Cadastros > "
                                   "Empresas, atalho 4."_s});

    // Nothing to send.
    servico.CTes.clear();
    mensagens.clear();
    EXPECT_FALSE(servico.GerarXML());
    EXPECT_EQ(Erros(), QStringList{u"Não foram informados CTe's para envio"_s});
}

// Sent and consulted against the stand-in: authorised, key and protocol stored; the document sent is valid and its
// signature verified by xmlsec1.
TEST_F(ServicoCTeTest, SentAuthorisedAndStored)
{
    CTe(900, 0);
    Nota(900, 501, 30, 3, 0, {{100, 5002, 15}});
    servico.Configurar();
    servico.AdicionarCTe(900);
    servico.Enviar();
    EXPECT_EQ(Erros(), QStringList());
    EXPECT_TRUE(mensagens.contains(u"3|Arquivo Gerado"_s));
    EXPECT_TRUE(mensagens.contains(u"0|cStat: 100"_s)) << mensagens.join(u'\n').toStdString();
    EXPECT_TRUE(mensagens.contains(u"0|Gravando retorno."_s));
    EXPECT_EQ(servico.Componente().Conhecimentos().Count(), 0);
    // Nothing stored by the sending: the consultation stores the authorisation.
    EXPECT_EQ(linhas("select coalesce(ctexml_infprot_nprot, '') from ctexml"), u"");
    servico.Consultar();
    EXPECT_EQ(Erros(), QStringList());
    EXPECT_EQ(mensagens.last(), u"0|Autorizado o uso do CT-e"_s);
    const QString chave = linhas("select ctexmlchave from ctexml");
    EXPECT_EQ(chave.size(), 44);
    EXPECT_EQ(linhas("select ctexml_infprot_cstat, ctexml_infprot_msg, length(ctexml_infprot_nprot), "
                     "to_timestamp(ctexml_infprot_dhrecbto, 'DD/MM/YYYY HH24:MI') > now() - interval '1 hour' "
                     "from ctexml"),
              u"100,Autorizado o uso do CT-e,15,t");

    // The document filed by the signing, the one sent, now with its protocol.
    const QString arquivo = servico.Componente().Configuracoes().Arquivos().GetPathCTe(
                                QDateTime(QDate::currentDate(), QTime(0, 0))) +
                            u"/"_s + chave + u"-cte.xml"_s;
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    const QString xml = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(xml.contains(u"<nProt>"_s + linhas("select ctexml_infprot_nprot from ctexml") + u"</nProt>"_s));
    EXPECT_EQ(cte::teste::ErrosSchema(xml, cte::teste::SchemaDoDocumento(cte::moCTe, true)), u""_s);
    EXPECT_EQ(cte::teste::ErrosModal(xml), u""_s);
    QString erro;
    EXPECT_TRUE(AssinaturaTeste::Instancia().Verificar(xml, erro, u"infCte"_s)) << erro.toStdString();
}

// An authorisation after the deadline (150) is stored as one; a cancelled CT-e's answer (101) stores nothing.
TEST_F(ServicoCTeTest, AnAuthorisationAfterTheDeadlineIsStoredACancelledAnswerIsNot)
{
    CTe(900, 0);
    Nota(900, 501, 30, 3, 0, {{100, 5002, 15}});
    CTe(901, 0);
    Nota(901, 502, 30, 3, 0, {{100, 5002, 15}});
    ASSERT_EQ(sefaz->Comando(u"autorizacao fora-do-prazo"_s), u""_s);
    servico.Configurar();
    for (const int cte : {900, 901}) {
        servico.CTes = {QString::number(cte)};
        servico.Enviar();
    }
    servico.CTes = {u"900"_s, u"901"_s};
    servico.Consultar();
    EXPECT_EQ(Erros(), QStringList());
    EXPECT_EQ(linhas("select ctexmlctecod, ctexml_infprot_cstat, ctexml_infprot_msg from ctexml order by 1"),
              u"900,150,Autorizado o uso do CT-e, autorização concedida fora de prazo;"
              "901,150,Autorizado o uso do CT-e, autorização concedida fora de prazo"_s);

    // 901 cancelled at the authority; its stored authorisation cleared, its consultation (101) stores nothing.
    cte::TVUVuCTe& c = servico.Componente();
    cte::TInfEventoCollectionItem& ev = *c.EventoCTe().Evento.New();
    ev.InfEvento.tpEvento = dfe::teCancelamento;
    ev.InfEvento.tpAmb = dfe::taHomologacao;
    ev.InfEvento.chCTe = linhas("select ctexmlchave from ctexml where ctexmlctecod = 901");
    ev.InfEvento.CNPJ = u"11222333000181"_s;
    ev.InfEvento.dhEvento = QDateTime::currentDateTime().addSecs(-60);
    ev.InfEvento.nSeqEvento = 1;
    ev.InfEvento.versaoEvento = u"4.00"_s;
    ev.InfEvento.detEvento.nProt = linhas("select ctexml_infprot_nprot from ctexml where ctexmlctecod = 901");
    ev.InfEvento.detEvento.xJust = u"Emitido com valores errados"_s;
    c.WebServices().EnvEvento.idLote = 1;
    ASSERT_TRUE(c.WebServices().EnvEvento.Executar()) << c.WebServices().EnvEvento.Msg.toStdString();
    sql("update ctexml set ctexml_infprot_nprot = null, ctexml_infprot_cstat = null, ctexml_infprot_msg = null "
        "where ctexmlctecod = 901");
    servico.CTes = {u"901"_s};
    mensagens.clear();
    servico.Consultar();
    EXPECT_EQ(mensagens, (QStringList{u"0|Consultando CTe chave: "_s + ev.InfEvento.chCTe,
                                      u"0|Cancelamento de CT-e homologado"_s}));
    EXPECT_EQ(linhas("select coalesce(ctexml_infprot_cstat, '-'), coalesce(ctexml_infprot_nprot, '-') from ctexml "
                     "where ctexmlctecod = 901"),
              u"-,-");
}

// Printed from the file signing saved, found in the issue month's folder also when the CT-e was issued in an earlier
// month; the program has no DACTE layout, which is told.
TEST_F(ServicoCTeTest, PrintingFindsTheFiledXML)
{
    CTe(900, 0, 40);
    Nota(900, 501, 30, 3, 0, {{100, 5002, 15}});
    servico.Configurar();
    servico.AdicionarCTe(900);
    ASSERT_TRUE(servico.GerarXML());
    const QString arquivo = Documento()->NomeArq;
    EXPECT_TRUE(QFile::exists(arquivo));
    mensagens.clear();
    servico.Imprimir();
    EXPECT_EQ(mensagens, (QStringList{u"0|Iniciando Impressão"_s, u"0|Imprimindo CTe:"_s + arquivo,
                                      u"1|Componente DACTE não associado."_s}));
}

// The day's log keeps every transmission of the day, and only its owner may read it.
TEST_F(ServicoCTeTest, TheDaysLogIsAppendedAndPrivate)
{
    QFile::remove(TServicoCTe::ArquivoLog());
    EXPECT_EQ(TServicoCTe::SalvarLog(u"[10:00:00] Enviando CTe"_s), u""_s);
    EXPECT_EQ(TServicoCTe::SalvarLog(u"[10:05:00] Autorizado o uso do CT-e\n"_s), u""_s);
    QFile f(TServicoCTe::ArquivoLog());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), u"[10:00:00] Enviando CTe\n[10:05:00] Autorizado o uso do CT-e\n"_s);
    EXPECT_EQ(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                 QFileDevice::WriteOther),
              QFileDevice::Permissions());
    EXPECT_TRUE(TServicoCTe::ArquivoLog().endsWith(QDate::currentDate().toString(u"yyyy_MM_dd"_s) + u".log"_s));
}

} // namespace
