// The service-order NF-e against the tax authority stand-in: the note built from the order, its files and key,
// sending, consultation, printing and cancellation, and what each answer records and finalises.
#include "ServicoNFeTeste.h"

#include "framework/data/EventosFiscais.h"
#include "invoicing/serviceorders/UnFormPVServSefaz.h"
#include "invoicing/serviceorders/UnServicoPVServNFe.h"
#include "serviceorders/EventosServ.h"
#include "serviceorders/UnPVServ.h"
#include "serviceorders/UnServicoPVServFaturar.h"

#include "nfe/model/NotasFiscais.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace tavoren;
using namespace tavoren::nfe;
using namespace tavoren::test;

namespace {

// Takes service orders through generating, sending, consulting, cancelling and printing, and
// judges each step by the signed XML, the database rows and the progress lines. gerar() invoices
// an order, builds its note and leaves CodigoServico on it, so the calls that follow act on that
// order until the code is changed. Progress lines pile up in progresso, which a test clears before
// the step it wants to observe. erro() turns a thrown refusal into text to compare, and
// finalizacao() sums up whether the order and its installments were settled.
class ServicoPVServNFeTest : public ServicoNFeTeste {
protected:
    void SetUp() override
    {
        ServicoNFeTeste::SetUp();
        respostas.AceitarAvisos();
        nfe = std::make_unique<TServicoPVServNFe>();
        // Keeps the kind and the text in one string, such as "3|Arquivo Gerado", so a single
        // comparison covers both.
        nfe->AoProgresso = [this](const QString& t, int k) { progresso << QString::number(k) + u'|' + t; };
        nfe->Configurar();
    }
    void TearDown() override
    {
        // The service goes first, while the folders and database of the base fixture are still
        // there.
        nfe.reset();
        ServicoNFeTeste::TearDown();
    }
    // Invoices the order and generates its note; the note's signed XML.
    QString gerar(int codigo = 900)
    {
        // Invoicing comes before Gerar() because the note takes its number from the invoiced
        // order. Entry 0 is the note just built, even when the same service has built others
        // before it.
        TServicoPVServFaturar(codigo).Faturar();
        nfe->CodigoServico = codigo;
        nfe->Gerar();
        return nfe->DMVuvuNFE.VUVuNFe1.NotasFiscais()[0].XMLAssinado();
    }
    QString chave(int codigo = 900)
    {
        // The column holds "NFe" followed by the 44 digits; starting at character 4 leaves the
        // digits alone.
        return linhas(QStringLiteral("select substr(nfeservchave, 4) from nfeserv where nfeservservcod = %1").arg(codigo));
    }
    QString erro(const std::function<void()>& f)
    {
        // An empty result means that nothing was thrown, so comparing with an expected message
        // also fails when the call went through.
        try {
            f();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
    QString finalizacao(int codigo = 900)
    {
        // Gives one line: whether a settling user is recorded, then the installments' statuses
        // joined in code order. With two installments, "t,EE" is settled and "f,AA" is still open.
        // The inner joins give no row for an order without a receivable.
        return linhas(QStringLiteral("select coalesce(servefetusuparcod, 0) > 0, string_agg(cprpgsta, '' order by "
                                     "cprpgcod) from serv join cpr on cprservcod = servcod join cprpg on cprpgcprcod = "
                                     "cprcod where servcod = %1 group by 1")
                          .arg(codigo));
    }
    std::unique_ptr<TServicoPVServNFe> nfe;
    QStringList progresso;
};

// Returns the text from the first opening tag, included, up to its closing tag, excluded, or an
// empty string if the tag is absent. Callers skip the tag by its length, for example 8 characters
// for "<infCpl>". A tag with attributes is not found.
QString Grupo(const QString& xml, const QString& tag)
{
    const qsizetype i = xml.indexOf(u'<' + tag + u'>');
    return i < 0 ? QString() : xml.mid(i, xml.indexOf(QStringLiteral("</") + tag + u'>', i) - i);
}

} // namespace

TEST_F(ServicoPVServNFeTest, GeneratedSentAuthorisedPrintedAndFinalised)
{
    const QString xml = gerar();
    EXPECT_EQ(nfe::teste::ErrosSchema(xml), QString());
    const QString k = chave();
    // The key names the files looked up below and is cut by position, so the test stops if its
    // length is wrong.
    ASSERT_EQ(k.size(), 44);
    // The whole list is compared, so a missing, extra or reordered step fails: the note is signed,
    // then validated, and only then is its key stored.
    EXPECT_EQ(progresso, (QStringList{QStringLiteral("0|Gerando..."), QStringLiteral("0|Assinando..."),
                                      QStringLiteral("0|Validando..."),
                                      QStringLiteral("0|Atualizando Chave...NFe") + k,
                                      QStringLiteral("3|Arquivo Gerado")}));
    // One note, items 1 and 2, the services' total, ISSQN and the recipient's registration.
    EXPECT_TRUE(xml.contains(QStringLiteral("<det nItem=\"2\">")) && !xml.contains(QStringLiteral("nItem=\"3\"")));
    // Both services carry 5% ISSQN: 4.00 on 80 and 2.00 on 40 make the 6.00.
    const QString iss = Grupo(xml, QStringLiteral("ISSQNtot"));
    EXPECT_TRUE(iss.contains(QStringLiteral("<vServ>120.00</vServ>")) && iss.contains(QStringLiteral("<vISS>6.00</vISS>")))
        << qPrintable(iss);
    EXPECT_TRUE(Grupo(xml, QStringLiteral("ICMSTot")).contains(QStringLiteral("<vNF>120.00</vNF>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<cListServ>01.01</cListServ>")));
    // Company and client are in different cities of the same state, hence 1; the table test below
    // moves the delivery city to another state and expects 2.
    EXPECT_TRUE(xml.contains(QStringLiteral("<idDest>1</idDest>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<indIEDest>1</indIEDest><IE>244123457116</IE>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<CRT>3</CRT>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<tpEmis>1</tpEmis>")));
    // The numbering row stands at 500, so this first note is 501, and "501/1" is its first
    // installment. Payment 15 is the bank slip, from the order's 'BO' document type.
    EXPECT_TRUE(xml.contains(QStringLiteral("<nDup>501/1</nDup>")) && xml.contains(QStringLiteral("<tPag>15</tPag>")));
    // The code follows 35 digits of the key: state 2, year and month 4, CNPJ 14, model 2, series
    // 3, number 9 and emission type 1.
    EXPECT_NE(k.mid(35, 8), QStringLiteral("00000501")); // the numeric code is drawn, never the number
    // Filed by the note's emission date (its "<dhEmi>"), which the clock may have passed since.
    const QDate emissao = QDate::fromString(Grupo(xml, QStringLiteral("dhEmi")).mid(7, 10), Qt::ISODate);
    ASSERT_TRUE(emissao.isValid());
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("inst/XML_AUTOMATICO/1/%1/%2/NFe%3-nfe.xml")
                                                .arg(emissao.year())
                                                .arg(NomeMes(emissao.month()), k))));
    EXPECT_EQ(linhas("select nfeserv_xml_id = nfeservchave, length(nfeserv_texto_xml) > 1000 from nfeserv"),
              QStringLiteral("t,t"));

    // Drops the lines of the generation, so what is found next comes from the send.
    progresso.clear();
    nfe->Enviar();
    EXPECT_TRUE(progresso.contains(QStringLiteral("0|Obtendo retorno"))) << qPrintable(progresso.join(u'\n'));
    // The send stores the status of the batch, 104, not that of the note; the protocol and the
    // receipt must both be filled, and environment 2 is the test one.
    EXPECT_EQ(linhas("select nfeserv_infprot_cstat, nfeserv_infprot_nprot <> '', nfeserv_infprot_recibo <> '', "
                     "nfeserv_infprot_tpamb from nfeserv"),
              QStringLiteral("104,t,t,2"));
    // Imprimir() is not called here: Enviar() itself prints, writes the PDF named after the key
    // and settles the order.
    EXPECT_TRUE(Impresso());
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("pdf/") + k + QStringLiteral("-nfe.pdf"))));
    EXPECT_EQ(finalizacao(), QStringLiteral("t,EE"));

    // A consultation afterwards records the note protocol's own status.
    nfe->Consultar();
    EXPECT_EQ(linhas("select nfeserv_infprot_cstat from nfeserv"), QStringLiteral("100"));
}

TEST_F(ServicoPVServNFeTest, TheNoteFollowsTheOrderAsATable)
{
    // Invoiced once, outside the loop, which only rebuilds the note; the check on the key after
    // the loop depends on this.
    TServicoPVServFaturar(900).Faturar();
    // One row: the SQL applied over the baseline, the fragments the XML must hold and those it
    // must not.
    struct Caso {
        const char* preparo;
        QStringList contem;
        QStringList naoContem;
    } casos[] = {
        {"update regtrib set regtribtipo = 'SN' where regtribcod = 1", {QStringLiteral("<CRT>1</CRT>")}, {}},
        {"update cli set cli_ie_ent = 'ISENTO'", {QStringLiteral("<indIEDest>2</indIEDest>")}, {QStringLiteral("<IE>2441")}},
        {"update cli set cli_ie_ent = ''", {QStringLiteral("<indIEDest>9</indIEDest>")}, {}},
        {"update cli set climuncodent = (select muncod from mun where muncodibge = 5300108)",
         {QStringLiteral("<idDest>2</idDest>")}, {}},
        {"update serv set servobs = repeat('ABCDEFGHIJ ', 19)",
         {QStringLiteral("<infCpl>ABCDEFGHIJ ABCDEFGHIJ")}, {}},
        {"update serv set servobs = '0'", {}, {QStringLiteral("<infCpl>")}},
        {"insert into par (parcod, pardes, parcnpjcpf, parsit, parrua, parmuncod) values (60, 'JOAO FRETES', "
         "'529.982.247-25', 'A', 'RUA B', (select muncod from mun where muncodibge = 3550308));"
         "update serv set servtranspcod = 60, servtipofrete = '0'",
         {QStringLiteral("<transporta><CPF>52998224725</CPF><xNome>JOAO FRETES</xNome>")}, {}},
        {"", {}, {QStringLiteral("<transporta>")}},
        // A service registered without an NCM goes as a service ("00"), one with its own keeps it.
        {"update proserv set proservncm = null where proservcod = 11; update proserv set proservncm = '99999999' "
         "where proservcod = 12",
         {QStringLiteral("<NCM>00</NCM>"), QStringLiteral("<NCM>99999999</NCM>")}, {}},
    };
    // Puts back every column the rows change, so that no row depends on the one before. The order
    // lets go of transporter 60 before that record is deleted.
    const char* inicial = "update regtrib set regtribtipo = 'RN'; update cli set cli_ie_ent = '244.123.457.116', "
                          "climuncodent = (select muncod from mun where muncodibge = 3509502);"
                          "update serv set servobs = 'SERVICO', servtranspcod = null, servtipofrete = '9';"
                          "update proserv set proservncm = '00'; delete from par where parcod = 60";
    for (const Caso& c : casos) {
        sql(inicial);
        // The row with empty SQL leaves the plain baseline; placed right after the transporter
        // row, it shows that the group goes away once the order has no transporter.
        sql(c.preparo);
        nfe->CodigoServico = 900;
        nfe->Gerar();
        const QString xml = nfe->DMVuvuNFE.VUVuNFe1.NotasFiscais()[0].XMLAssinado();
        // Each variant must still satisfy the schema, not just contain its fragment; the SQL is
        // printed to tell which row failed.
        EXPECT_EQ(nfe::teste::ErrosSchema(xml), QString()) << c.preparo;
        for (const QString& t : c.contem)
            EXPECT_TRUE(xml.contains(t)) << c.preparo << "\n" << qPrintable(t);
        for (const QString& t : c.naoContem)
            EXPECT_FALSE(xml.contains(t)) << c.preparo << "\n" << qPrintable(t);
        if (QString::fromLatin1(c.preparo).contains(QStringLiteral("repeat"))) {
            // The observation is 19 times 11 characters, 209 in all; it must come out as one line
            // within the limit of 9 x 55 = 495. mid(8) drops the opening tag.
            const QString infCpl = Grupo(xml, QStringLiteral("infCpl")).mid(8);
            EXPECT_LE(infCpl.size(), 9 * 55);
            EXPECT_FALSE(infCpl.contains(u'\n'));
        }
    }
    // The key stays the order's own however often the note is built again.
    const QString k = chave();
    EXPECT_EQ(k, nfe->DMVuvuNFE.VUVuNFe1.NotasFiscais()[0].NumID());
    // An order invoiced without its NF-e record gets one, so the key is kept.
    sql("delete from nfeserv");
    // The new record must carry 501 again, not a next number, because the order already has its
    // own. The key is compared with the note just built, not with k.
    nfe->Gerar();
    EXPECT_EQ(linhas("select nfeservnfempparcod, nfeservnfnum, substr(nfeservchave, 4) from nfeserv"),
              QStringLiteral("1,501,") + nfe->DMVuvuNFE.VUVuNFe1.NotasFiscais()[0].NumID());

    // An order of another company, or none, builds nothing.
    nfe->CodigoServico = 999;
    EXPECT_TRUE(erro([&] { nfe->Gerar(); }).startsWith(QStringLiteral("Nenhuma nota de serviço a gerar")));
}

// A company left without its address: the service is neither invoiced nor its note built, the refusal naming what
// the company lacks and the company register; once mended, both go on.
TEST_F(ServicoPVServNFeTest, AServiceOfACompanyWithoutItsAddressIsNotIssued)
{
    // Both fields travel in one string, "RUA DAS FLORES|CENTRO", which section() splits at the bar
    // when the address is put back.
    const QString endereco = linhas("select parrua || '|' || parbai from par where parcod = 1");
    sql("update par set parrua = '', parbai = '' where parcod = 1");
    // Read while the address is blank, as the text both refusals must match. The assertion
    // matters: erro() returns an empty string when nothing is thrown, which would equal an empty
    // reason.
    const QString recusa = MotivoEmitenteIncompleto(1);
    ASSERT_TRUE(recusa.contains(u"faltam o endereço e o bairro. Complete o cadastro da empresa em Cadastros > Empresas"))
        << recusa.toStdString();
    EXPECT_EQ(erro([] { TServicoPVServFaturar(900).Faturar(); }), recusa);
    EXPECT_EQ(linhas("select servsta from serv where servcod = 900"), QStringLiteral("AA")) << "not invoiced";
    nfe->CodigoServico = 900;
    EXPECT_EQ(erro([&] { nfe->Gerar(); }), recusa);
    // The refusal comes before any note is added to the component, so none is left there to be
    // sent.
    EXPECT_EQ(nfe->DMVuvuNFE.VUVuNFe1.NotasFiscais().Count(), 0);
    sql(QStringLiteral("update par set parrua = '%1', parbai = '%2' where parcod = 1")
            .arg(endereco.section(u'|', 0, 0), endereco.section(u'|', 1))
            .toUtf8()
            .constData());
    // This is the order's first successful invoicing; it works because the refused attempt left
    // the order at 'AA'.
    EXPECT_FALSE(gerar().isEmpty());
}

TEST_F(ServicoPVServNFeTest, ARefusedNoteStaysUnfinalised)
{
    // A denial: nothing recorded by the send, the denial once by the consultations, never finalised.
    ASSERT_EQ(sefaz->Comando(QStringLiteral("denegar 11444777000161 301")), QString());
    gerar();
    nfe->Enviar();
    EXPECT_EQ(linhas("select coalesce(nfeserv_infprot_nprot, '') from nfeserv"), QString());
    nfe->Consultar();
    const QString denegada = linhas("select nfeserv_infdeneg_nprot, nfeserv_infdeneg_msg from nfeserv");
    // The line reads "protocol,message", so a leading comma would mean that no denial protocol was
    // stored.
    EXPECT_FALSE(denegada.startsWith(u',')) << qPrintable(denegada);
    // A marker in place of the real message: if the next consultation wrote the denial again,
    // 'PRIMEIRA' would be gone.
    sql("update nfeserv set nfeserv_infdeneg_msg = 'PRIMEIRA'");
    nfe->Consultar();
    EXPECT_EQ(linhas("select nfeserv_infdeneg_msg, coalesce(nfeserv_infprot_nprot, '') from nfeserv"),
              QStringLiteral("PRIMEIRA,"));
    EXPECT_EQ(finalizacao(), QStringLiteral("f,AA"));

    // A rejection (the number the authority already holds, with another key): nothing recorded, nothing finalised.
    ordemServico(901);
    // gerar() is not used here because the number has to be changed between invoicing and
    // building. Order 901 takes 501, already used by order 900, in both tables, so its key carries
    // the repeated number.
    TServicoPVServFaturar(901).Faturar();
    sql("update serv set servnfnum = 501 where servcod = 901;"
        "update nfeserv set nfeservnfnum = 501 where nfeservservcod = 901");
    nfe->CodigoServico = 901;
    nfe->Gerar();
    progresso.clear();
    nfe->Enviar();
    // Kind 1 carries the authority's refusal as "code - reason"; it must be reported exactly once.
    EXPECT_TRUE(progresso.filter(QStringLiteral("1|539 - ")).size() == 1) << qPrintable(progresso.join(u'\n'));
    EXPECT_EQ(linhas("select coalesce(nfeserv_infprot_nprot, '') from nfeserv where nfeservservcod = 901"), QString());
    EXPECT_EQ(finalizacao(901), QStringLiteral("f,AA"));
}

TEST_F(ServicoPVServNFeTest, CancellationRecordsWhatTheAuthorityRegistered)
{
    const QString motivo = QStringLiteral("SERVIÇO LANÇADO EM DUPLICIDADE");
    ordemServico(901);
    ordemServico(902);
    // One authorised note for each answer tried below. gerar() sets CodigoServico, so Enviar()
    // sends the order of this pass; after the loop the code is left on 902.
    for (int codigo : {900, 901, 902}) {
        gerar(codigo);
        nfe->Enviar();
    }
    ASSERT_EQ(linhas("select count(*) from nfeserv where nfeserv_infprot_nprot <> ''"), QStringLiteral("3"));

    // The reason first: required, then 15 to 255 characters; nothing is sent meanwhile.
    nfe->CodigoServico = 900;
    EXPECT_EQ(erro([&] { nfe->Cancelar(QString()); }),
              QStringLiteral("Informe o motivo do cancelamento desta nota de Serviço"));
    // "DUPLICADO" has 9 characters, under the minimum of 15, while motivo has 30.
    EXPECT_EQ(erro([&] { nfe->Cancelar(QStringLiteral("DUPLICADO")); }),
              QStringLiteral("O motivo do cancelamento deve ter de 15 a 255 caracteres."));

    // Registered (135): recorded, the order cancelled with its receivable.
    nfe->Cancelar(motivo);
    EXPECT_EQ(linhas("select nfeserv_infcanc_nprot <> '', nfeserv_infcanc_msg, servsta from nfeserv join serv on "
                     "servcod = nfeservservcod where servcod = 900"),
              QStringLiteral("t,Evento registrado e vinculado a NF-e,EX"));
    EXPECT_EQ(erro([&] { nfe->Cancelar(motivo); }), QStringLiteral("Esta Nota de serviço já está cancelada!"));

    // Registered late (155): a cancellation all the same.
    ASSERT_EQ(sefaz->Comando(QStringLiteral("cancelamento extemporaneo")), QString());
    nfe->CodigoServico = 901;
    nfe->Cancelar(motivo);
    EXPECT_EQ(linhas("select nfeserv_infcanc_nprot <> '', nfeserv_infcanc_msg, servsta from nfeserv join serv on "
                     "servcod = nfeservservcod where servcod = 901"),
              QStringLiteral("t,Cancelamento homologado fora de prazo,EX"));

    // Refused past the deadline: the authority's reason, nothing recorded, the order still invoiced.
    ASSERT_EQ(sefaz->Comando(QStringLiteral("cancelamento prazo")), QString());
    nfe->CodigoServico = 902;
    EXPECT_EQ(erro([&] { nfe->Cancelar(motivo); }),
              QStringLiteral("Ocorreu o seguinte erro ao cancelar a nota fiscal eletrônica:\r\nCódigo: 501\r\n"
                             "Motivo: Rejeição: Prazo de Cancelamento superior ao previsto na Legislação"));
    // ",FT" is an empty cancellation protocol followed by the status of an order still invoiced.
    EXPECT_EQ(linhas("select coalesce(nfeserv_infcanc_nprot, ''), servsta from nfeserv join serv on "
                     "servcod = nfeservservcod where servcod = 902"),
              QStringLiteral(",FT"));

    // Already cancelled at the authority: recorded and cancelled without a new event.
    sql("update serv set servsta = 'FT' where servcod = 900;"
        "update nfeserv set nfeserv_infcanc_nprot = null, nfeserv_infcanc_msg = null where nfeservservcod = 900");
    nfe->CodigoServico = 900;
    nfe->Cancelar(motivo);
    EXPECT_EQ(linhas("select nfeserv_infcanc_nprot <> '', servsta from nfeserv join serv on servcod = nfeservservcod "
                     "where servcod = 900"),
              QStringLiteral("t,EX"));
}

TEST_F(ServicoPVServNFeTest, AConsultationOfACancelledNoteFinalisesNothing)
{
    // Authorised, but not finalised at the send (no automatic cash desk yet), then cancelled.
    sql("update conf set confcxefetautomatica = 0 where confempparcod = 1");
    gerar();
    // The missing cash desk is reported after the authority's answer has been stored, so the 104
    // read next is there although the call threw.
    EXPECT_EQ(erro([&] { nfe->Enviar(); }), 
              QStringLiteral("O caixa para efetivação automática não está configurado: informe-o em Cadastros > "
                             "Configurações do Sistema, atalho 2, página \"Financeiro\", \"Caixa Para Efetivação "
                             "Automática\"."));
    EXPECT_EQ(linhas("select nfeserv_infprot_cstat from nfeserv"), QStringLiteral("104"));
    nfe->Cancelar(QStringLiteral("CANCELADO A PEDIDO DO CLIENTE"));
    // Kept to show that the consultation rewrites neither the protocol nor its time.
    const QString cancelamento = linhas("select nfeserv_infcanc_nprot, nfeserv_infcanc_dhrecbto from nfeserv");

    // With the cash desk now configured, its absence can no longer be what prevents the settling;
    // only the cancelled state is left to do so.
    sql("update conf set confcxefetautomatica = 1 where confempparcod = 1");
    progresso.clear();
    nfe->Consultar();
    EXPECT_TRUE(progresso.contains(QStringLiteral("0|101"))) << qPrintable(progresso.join(u'\n'));
    EXPECT_EQ(linhas("select nfeserv_infcanc_nprot, nfeserv_infcanc_dhrecbto from nfeserv"), cancelamento);
    EXPECT_EQ(linhas("select coalesce(servefetusuparcod, 0), servsta from serv where servcod = 900"),
              QStringLiteral("0,EX"));
    // This line announces the settling step, so its absence shows that the step was not even
    // begun.
    EXPECT_FALSE(progresso.contains(QStringLiteral("0|Tratando efetivação")));

    // A note the authority does not know (217) records and finalises nothing; without a key nothing is asked.
    ordemServico(901);
    // Order 901 has not been invoiced yet, so it has no key to ask about. gerar() then gives it
    // one, but the note is never sent, hence the 217.
    nfe->CodigoServico = 901;
    EXPECT_EQ(erro([&] { nfe->Consultar(); }), QStringLiteral("CHAVE INVÁLIDA / SEM XML"));
    gerar(901);
    progresso.clear();
    nfe->Consultar();
    EXPECT_TRUE(progresso.contains(QStringLiteral("0|217"))) << qPrintable(progresso.join(u'\n'));
    EXPECT_EQ(linhas("select coalesce(nfeserv_infprot_nprot, ''), coalesce(nfeserv_infcanc_nprot, '') from nfeserv "
                     "where nfeservservcod = 901"),
              QStringLiteral(","));
    // gerar() invoiced the order, so its two installments exist and must both remain open.
    EXPECT_EQ(finalizacao(901), QStringLiteral("f,AA"));
}

TEST_F(ServicoPVServNFeTest, PrintingNeedsTheFiledNote)
{
    gerar();
    const QString k = chave();
    // Removes just the copy in the xml folder. The generation also files one under XML_AUTOMATICO
    // and stores the text in the database, so the error shows that printing does not fall back on
    // those.
    QFile::remove(home.filePath(QStringLiteral("xml/") + k + QStringLiteral("-nfe.xml")));
    const QString e = erro([&] { nfe->Imprimir(); });
    // The folder in the middle of the message changes from run to run, so only its two ends are
    // compared.
    EXPECT_TRUE(e.startsWith(QStringLiteral("Arquivo: ")) && e.endsWith(k + QStringLiteral("-nfe.xml não encontrado")))
        << qPrintable(e);
    EXPECT_FALSE(Impresso());
}

// The service-order screen of a company issuing NF-e opens the sending window for its order; the note sent there
// finalises the order, and the screen shows it invoiced.
TEST_F(ServicoPVServNFeTest, TheNoteSentFromTheServiceOrderScreenFinalisesTheOrder)
{
    InstalarNFeServico();
    TFormPVServ tela;
    tela.show();
    tela.Abrir(900);
    EXPECT_FALSE(tela.tbEnviar->isHidden());
    ASSERT_TRUE(tela.tbEnviar->isEnabled());
    // Set before the click, because the window opens as a dialog and the click returns only after
    // it has been answered.
    respostas.ResponderDialogo([](QWidget& w) {
        auto& janela = static_cast<TFormPVServSefaz&>(w);
        EXPECT_EQ(janela.CodigoServico, 900);
        // The XML has to be generated before the send, which otherwise stops with a request to
        // generate it. The order was not invoiced beforehand by the test, so this path must do
        // that as well.
        janela.bbGerarXmlClick();
        janela.bbEnviarClick();
        return int(mrOk);
    });
    tela.tbEnviar->click();
    EXPECT_EQ(finalizacao(), QStringLiteral("t,EE"));
    // Reads the screen's own dataset, not the database: the screen has to refresh itself after the
    // dialog, without Abrir() being called again.
    EXPECT_EQ(tela.QServ[u"servsta"].AsString(), u"FT");
    EXPECT_FALSE(tela.tbAlterar->isEnabled());
    // The actions are reached through a function and outlive this test's objects, so they are
    // emptied for the tests that run later.
    AcoesNFeServico() = {};
}
