// The counter NF-e from an invoice of the database to the authorised note: the checks, the note statement and the
// documents it becomes, the keys and the XML copies, the sending against the tax authority stand-in, the DANFE.
#include "NFeBalcaoTeste.h"

#include "framework/data/EventosFiscais.h"
#include "nfe/model/NotasFiscais.h"

#include <QDate>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace tavoren;
using namespace tavoren::nfe;
using namespace tavoren::test;

namespace {

// One invoice of company 1 (the run's certificate's CNPJ, in São Paulo) to a client in Campinas: one taxed item,
// two instalments, an order with its representative, a carrier.
class NotaBalcaoTest : public NFeBalcaoTeste {
protected:
    // Registers come first, then the invoice, its item and its receivable, and the selection is
    // opened last so that it sees the finished row. Tests change these rows freely, so a figure
    // altered here must also be altered in the expectations that trace back to it.
    void SetUp() override
    {
        NFeBalcaoTeste::SetUp();
        // Company 1 exists already and is only updated; client 50, carrier 60 and representative
        // 70 are inserted. The city columns hold the mun table's own code, so it is looked up
        // through muncodibge. The tax numbers of 50 and 60 carry punctuation on purpose of the
        // data flow: the documents must show them as bare digits.
        sql("update par set parcnpjcpf = '11222333000181', parierg = '110.042.490.114', pardes = 'ORVANE DISTRIBUIDORA "
            "LTDA', parfan = 'ORVANE', parrua = 'RUA DAS FLORES', parbai = 'CENTRO', parcep = '01001-000', "
            "pardddfone = '11', parfone = '3333-4444', parmuncod = (select muncod from mun where muncodibge = 3550308) "
            "where parcod = 1;"
            "update emp set emp_crt = 3 where empparcod = 1;"
            "insert into par (parcod, pardes, parcnpjcpf, parierg, parfan, parsit, parrua, parbai, parcep, paremail, "
            "parmuncod) values (50, 'CLIENTE EXEMPLO COMÉRCIO LTDA', '11.444.777/0001-61', '244.123.457.116', "
            "'EXEMPLO', 'A', 'AVENIDA BRASIL', 'JARDIM AMÉRICA', '13010-000', 'compras@cliente.com.br', "
            "(select muncod from mun where muncodibge = 3509502)),"
            "(60, 'TRANSPORTES RAPIDOS LTDA', '11.222.333/0001-81', '110.042.490.114', 'RAPIDOS', 'A', 'RUA B', "
            "'CENTRO', '01001-000', '', (select muncod from mun where muncodibge = 3550308)),"
            "(70, 'JOSE REPRESENTANTE', '529.982.247-25', '', 'JOSE', 'A', 'RUA C', 'CENTRO', '01001-000', '', "
            "(select muncod from mun where muncodibge = 3550308));"
            "update par set parcel = '11999990000' where parcod = 70;"
            "insert into cli (cliparcod, climuncodent, cli_ie_ent) values (50, (select muncod from mun where "
            "muncodibge = 3509502), '244.123.457.116');"
            "insert into opnf (opnfcod, opnfdes, opnfesp, opnfsta, opnftopnfcod, opnfnat, opnfcpr) values "
            "(5, 'VENDA DE MERCADORIA', 'NF', 'C', 'VE', 'S', 'S');"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, proref) values "
            "(100, 'ARROZ TIPO 1', 1, 1, '10063021', 'ARZ-1');"
            "insert into uve (uveprocod, uvecod, uvedes, uvecodbar, uvepesobruto, uvepesoliq, uvemult) values "
            "(100, 1, 'FARDO', '7891234567895', 30, 29, 1);"
            "insert into est (estprocod, estempparcod) values (100, 1);"
            "insert into tc (tccod, tcdes, tctdoc, tctipo) values (3, 'BOLETO', 'BO', 'BOLETO');"
            "insert into pv (pvcod, pvempparcod, pvrcaparcod, pvtccod, pvpedcli) values (900, 1, 70, 3, 'PC-77');");
        // The issue time lies two minutes before now, so just after midnight it falls on the
        // previous day, unlike nfdtsai. Tests that need the date take it from the note. The
        // weights are 0 and the volume count is 3, which makes the document's weight come from the
        // product's unit.
        sql(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfdtemi, nfdtsai, "
                           "nfhrsai, nfvl, nftipofrete, nftipoemissao, nftranspcod, nfpvcod, nfcarcod, nfobs, "
                           "nfpesobruto, nfpesoliq, nfnumvol) values (10, 1, 50, 7, '1', 5, '%1', '%2', '%3', 63, 'C', "
                           "'P', 60, 900, 44, 'ENTREGAR PELA MANHA', 0, 0, 3)")
                .arg(QDateTime::currentDateTime().addSecs(-120).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                     QDate::currentDate().toString(Qt::ISODate),
                     QTime::currentTime().toString(QStringLiteral("hh:mm:ss")))
                .toUtf8()
                .constData());
        // The amounts agree with each other: 3 x 21 = 63, 18% of 63 is 11.34, 1.65% is 1.0395 or
        // 1.04, and 7.6% is 4.788 or 4.79. The receivable matches the invoice by company, client,
        // number and series, and its two instalments of 31.50 add up to 63.
        sql("insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiprocod, nfiuvecod, nfiuveun, nfiqtde, nfivlunit, nfivl, nficfopcod, "
            "nficstcod, nfibcicms, nfialiqicms, nfivlicms, nficstpiscofinscod, nfialiqpis, nfivlpis, nfialiqcofins, "
            "nfivlcofins, nfivldesc, nfivlfrete, nfivloutrasdesp) values "
            "(10, 1, 50, 7, '1', 100, 1, 'FD', 3, 21, 63, '5102', '000', 63, 18, 11.34, '01', 1.65, 1.04, 7.6, 4.79, 0, 0, 0);"
            "insert into cpr (cprcod, cprempparcod, cprparcod, cprdocnum, cprdocserie, cprtipo) values "
            "(1, 1, 50, 7, '1', 'CRC');"
            "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgtccod) values "
            "(1, 1, 1, current_date + 30, 31.5, 3), (1, 1, 2, current_date + 60, 31.5, 3)");
        // For this invoice nfchave is '15071' (company 1, client 50, number 7, series 1) and nfnum
        // is '7-1', the form used in messages. The left join leaves the nfe columns null until a
        // key is recorded.
        selecao = std::make_unique<TQuery>(QStringLiteral(
            "select cast('X' as varchar(1)) as check, "
            "cast(cast(nfempparcod as varchar)||cast(nfparcod as varchar)||cast(nfnum as varchar)||nfserie as "
            "varchar(20)) as nfchave, nfnum||'-'||nfserie as nfnum, 'SP' as ufsigla, '244.123.457.116' as inscricao, "
            "nfcod, nfechave, nfe_xml_id, nfe_infprot_dhrecbto, nfe_infprot_nprot, nfe_infprot_msg, "
            "nfe_infcanc_nprot, nfe_infcanc_dhrecbto, nfe_infcanc_msg, nfe_infdeneg_nprot, nfe_infdeneg_dhrecbto, "
            "nfe_infdeneg_msg from nf left join nfe on nfenfcod = nfcod where nfcod = 10"));
        selecao->Open();
    }
    std::unique_ptr<TQuery> selecao;
};

} // namespace

TEST_F(NotaBalcaoTest, GeneratedSentAuthorisedPrintedAndFiled)
{
    ASSERT_TRUE(dm->GerarNFes(*selecao, 0, false, {}, {})) << qPrintable(observador->chamadas.join(u'\n'));
    // The whole list is compared, so the question must come first, the count second, and no other
    // message may appear.
    EXPECT_EQ(observador->De(QStringLiteral("Mensagem")),
              (QStringList{QStringLiteral("6|16|Tem certeza que deseja gerar a(s) NFe(s)?"),
                           QStringLiteral("7|8|\r\nNúmero de NFs geradas: 1")}));
    NotaFiscal& nota = dm->VUVuNFe1.NotasFiscais()[0];
    const QString chave = nota.NumID();
    ASSERT_EQ(chave.size(), 44);
    // Homologation replaces the recipient, and the key is still recorded: the invoice is found by its code.
    EXPECT_EQ(nota.NFe.Dest.CNPJCPF, QStringLiteral("99999999000191"));
    // The key and the XML id are both stored with the 'NFe' prefix; the single arg fills both
    // places of %1.
    EXPECT_EQ(linhas("select nfechave, nfe_xml_id from nfe where nfenfcod = 10"),
              QStringLiteral("NFe%1,NFe%1").arg(chave));
    // The selection's own row shows the new key too, without the test opening the query again.
    EXPECT_EQ((*selecao)[u"nfechave"].AsString(), QStringLiteral("NFe") + chave);
    // The numeric code is drawn, never the number.
    EXPECT_NE(chave.mid(35, 8), QStringLiteral("00000007"));
    EXPECT_EQ(nfe::teste::ErrosSchema(nota.XMLAssinado()), QString());
    EXPECT_TRUE(nota.XMLAssinado().contains(QStringLiteral("<dhEmi>")));
    const QString xml = nota.XMLAssinado();
    // Only the ide group is cut out, because in layout 4.00 indPag belongs to the payment group
    // and may rightly appear elsewhere in the note.
    const qsizetype inicio = xml.indexOf(QStringLiteral("<ide>"));
    const QString ide = xml.mid(inicio, xml.indexOf(QStringLiteral("</ide>")) - inicio);
    EXPECT_FALSE(ide.contains(QStringLiteral("<indPag>"))) << qPrintable(ide);
    // The issue time must end in a zone offset, as in T10:00:00-03:00.
    EXPECT_TRUE(ide.contains(QRegularExpression(QStringLiteral("T\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d</dhEmi>"))))
        << qPrintable(ide);
    // The payment means follows the order's charge type 3, registered with tctipo BOLETO.
    EXPECT_TRUE(nota.XMLAssinado().contains(QStringLiteral("<tPag>15</tPag>")));

    // The folder is checked by the note's issue date and not by today's, as the two differ when
    // the test runs just after midnight or at the turn of a month. The path goes by company, year
    // and month name.
    const QDate hoje = nota.NFe.Ide.dEmi.date();
    const QString copia = home.filePath(QStringLiteral("inst/XML_AUTOMATICO/1/%1/%2/NFe%3-nfe.xml")
                                            .arg(hoje.year())
                                            .arg(NomeMes(hoje.month()), chave));
    EXPECT_TRUE(QFile::exists(copia)) << qPrintable(copia);
    EXPECT_EQ(linhas("select length(nfe_texto_xml) > 1000 from nf where nfcod = 10"), QStringLiteral("t"));

    // Sent later, the note is built again with the same key.
    observador->chamadas.clear();
    ASSERT_TRUE(dm->EnviarNFes(*selecao, 0, false, {}, {})) << qPrintable(observador->chamadas.join(u'\n'));
    // The note is fetched again instead of through the earlier reference. As the numeric code is
    // drawn, an equal key shows that the recorded one was used and no new one drawn.
    ASSERT_EQ(dm->VUVuNFe1.NotasFiscais()[0].NumID(), chave);
    const QStringList resultado = observador->De(QStringLiteral("ResultadoNota"));
    ASSERT_EQ(resultado.size(), 1);
    EXPECT_TRUE(resultado[0].startsWith(QStringLiteral("7|") + chave + QStringLiteral("|100|confirmada|")));
    // Status, a protocol number that is not empty, and the DANFE mark are all written by the
    // sending, not by the generation.
    EXPECT_EQ(linhas("select nfe_infprot_cstat, nfe_infprot_nprot <> '', nfe_danfe from nfe where nfenfcod = 10"),
              QStringLiteral("100,t,S"));
    EXPECT_FALSE(observador->outraThread);

    // The filed document is named by the bare key, without 'NFe'. It holds the note together with
    // its protocol, so it is checked against the procNFe schema and not the one used for the
    // signed note.
    QFile processado(home.filePath(QStringLiteral("xml/") + chave + QStringLiteral("-nfe.xml")));
    ASSERT_TRUE(processado.open(QIODevice::ReadOnly));
    EXPECT_EQ(nfe::teste::ErrosSchema(QString::fromUtf8(processado.readAll()), QStringLiteral("procNFe_v4.00.xsd")), QString());
    const QString pdf = home.filePath(QStringLiteral("pdf/") + chave + QStringLiteral("-nfe.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    // Runs only when the variable names a folder, to leave a picture of the DANFE there. The
    // result of the program is not looked at, so a machine without pdftoppm still passes.
    if (const QByteArray destino = qgetenv("TAVOREN_CAPTURA"); !destino.isEmpty()) {
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-singlefile"),
                           pdf, QString::fromLocal8Bit(destino) + QStringLiteral("/danfe-balcao")});
    }
}

TEST_F(NotaBalcaoTest, ChecksBeforeGeneratingTable)
{
    // Each row sets the choice mark, state registration, emission form and justification, and
    // names the message expected. Forms 1 and 2 are refused even with a long justification. For
    // form 3 the limit lies between the two texts: "quatorze letra" has 14 characters and fails,
    // "quinze letras!!" has 15 and passes.
    struct Caso {
        bool escolhida;
        const char* inscricao;
        int forma;
        const char* justificativa;
        int identificador; // 0: passes
    } casos[] = {
        {false, "244.123.457.116", 0, "", 9},
        {true, "123", 0, "", 1},
        {true, "244.123.457.116", 1, "justificativa longa o bastante", 2},
        {true, "244.123.457.116", 2, "justificativa longa o bastante", 2},
        {true, "244.123.457.116", 3, "quatorze letra", 3},
        {true, "244.123.457.116", 3, "quinze letras!!", 0},
        {true, "244.123.457.116", 4, "quinze letras!!", 0},
        {true, "ISENTO", 0, "", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.inscricao).arg(c.forma).arg(c.justificativa).toStdString());
        observador->chamadas.clear();
        // All cases edit the same row of the open selection, so both columns are set each time;
        // otherwise a value from the case before would decide the result.
        selecao->Edit();
        (*selecao)[u"check"].SetAsString(c.escolhida ? QStringLiteral("X") : QString());
        (*selecao)[u"inscricao"].SetAsString(QString::fromUtf8(c.inscricao));
        selecao->Post();
        // The return value and the message must agree: true goes with no message, false with
        // exactly one.
        EXPECT_EQ(dm->ValidarNotas(*selecao, c.forma, QString::fromUtf8(c.justificativa)), c.identificador == 0);
        const QStringList mensagens = observador->De(QStringLiteral("Mensagem"));
        if (c.identificador == 0) {
            EXPECT_TRUE(mensagens.isEmpty());
        } else {
            ASSERT_EQ(mensagens.size(), 1);
            // A message starts with its identifier, so the bar after the number keeps identifier 1
            // from matching 11.
            EXPECT_TRUE(mensagens[0].startsWith(QStringLiteral("%1|4|").arg(c.identificador))) << qPrintable(mensagens[0]);
        }
        // The selection must come back unfiltered whether the check passed or refused, since the
        // next case edits the same query and a filter left on could hide its row.
        EXPECT_FALSE(selecao->Filtered());
    }
    // The last case of the table passes, so the record must hold no call at all, not merely no
    // message.
    EXPECT_EQ(observador->chamadas.size(), 0);
    selecao->Edit();
    (*selecao)[u"inscricao"].SetAsString(QStringLiteral("123"));
    selecao->Post();
    dm->ValidarNotas(*selecao, 0, {});
    // Here the full text is pinned: '7-1' comes from the selection's nfnum and SP from ufsigla.
    // value(0) gives an empty string when there is no message, so a missing one fails the
    // comparison instead of stopping the program.
    EXPECT_EQ(observador->De(QStringLiteral("Mensagem")).value(0),
              QStringLiteral("1|4|A Nota : 7-1 possui inscrição estadual inválida para entrega no estado SP."));

    // The valid registration is put back first, so that the company's CNPJ is the only reason left
    // for a refusal.
    selecao->Edit();
    (*selecao)[u"inscricao"].SetAsString(QStringLiteral("244.123.457.116"));
    selecao->Post();
    // The issuing company left as shipped (CNPJ "*"): refused before anything is built, naming the company register.
    const QString cnpj = valor("select parcnpjcpf from par where parcod = 1");
    sql("update par set parcnpjcpf = '*' where parcod = 1");
    observador->chamadas.clear();
    EXPECT_FALSE(dm->ValidarNotas(*selecao, 0, {}));
    const QString recusa = observador->De(QStringLiteral("Mensagem")).value(0);
    // The start, the middle and the end are checked separately, which leaves the company's name
    // out of the comparison.
    EXPECT_TRUE(recusa.startsWith(u"11|4|A empresa 1 - ") && recusa.contains(u"falta um CNPJ válido (está \"*\")")
                && recusa.endsWith(u"Complete o cadastro da empresa em Cadastros > Empresas, atalho 4."))
        << recusa.toStdString();
    // The CNPJ must be valid again before the next step; otherwise generation would be refused by
    // the check and not by the answer to the question.
    sql(QStringLiteral("update par set parcnpjcpf = '%1' where parcod = 1").arg(cnpj).toUtf8().constData());

    // Answered anything but Yes, nothing is built nor recorded.
    observador->respostaConfirmacao = 7;
    EXPECT_FALSE(dm->GerarNFes(*selecao, 0, false, {}, {}));
    EXPECT_EQ(dm->VUVuNFe1.NotasFiscais().Count(), 0);
    // The setup inserts no nfe row, so a count of zero shows that the refused generation recorded
    // nothing.
    EXPECT_EQ(linhas("select count(*) from nfe"), QStringLiteral("0"));
}

TEST_F(NotaBalcaoTest, DocumentsFromTheNoteStatementTable)
{
    // Invoices 20 and 21 are what the returns refer to. They differ in the number, 5 against 0,
    // and both start without a key; the cases that need one fill it in for 20.
    sql("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfdtemi) values "
        "(20, 1, 50, 5, '2', '2026-01-15 10:00'), (21, 1, 50, 0, '3', '2026-01-15 10:00');"
        "insert into nfe (nfenfcod, nfechave) values (20, null), (21, null)");
    // The key reads 35, 2601, the company's CNPJ, model 55, series 002, number 000000005, emission
    // type 1, code 12345678 and a last digit 0, so it agrees with invoice 20.
    const QString chaveReferida = QStringLiteral("35260111222333000181550020000000051123456780");
    struct Caso {
        const char* nome;
        const char* preparo;
        // A std::function lets checks that capture chaveReferida by reference stand beside those
        // that capture nothing; the references stay valid because the table lives inside this
        // test.
        std::function<void(const TNFe&)> conferir;
    } casos[] = {
        {"padrão", "",
         [](const TNFe& n) {
             EXPECT_EQ(n.Ide.NFref.Count(), 0);
             EXPECT_EQ(n.Dest.xNome, QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"));
             EXPECT_EQ(n.Det.Count(), 1);
             EXPECT_EQ(n.Det[0].Prod.cEAN, QStringLiteral("7891234567895"));
             EXPECT_EQ(n.Det[0].Imposto.ICMS.CST, dfe::cst00);
             EXPECT_DOUBLE_EQ(double(n.Total.ICMSTot.vICMS), 11.34);
             EXPECT_EQ(n.Transp.Transporta.CNPJCPF, QStringLiteral("11222333000181"));
             ASSERT_EQ(n.Transp.Vol.Count(), 1);
             EXPECT_EQ(n.Transp.Vol[0].qVol, 3);
             // The invoice's own weight is 0, so 90 comes from the product's unit: 3 units at a
             // gross weight of 30.
             EXPECT_DOUBLE_EQ(double(n.Transp.Vol[0].pesoB), 90);
             EXPECT_EQ(n.Cobr.Dup.Count(), 2);
             // The net amount of the bill equals the sum of the two instalments, 31.50 + 31.50.
             EXPECT_DOUBLE_EQ(double(n.Cobr.Fat.vLiq), 63);
             // Names and texts are joined so that one comparison covers content, count and order.
             // The values come from several tables: 44 is the invoice's load, BOLETO the order's
             // charge type, PC-77 the client's order number, and the telephone the
             // representative's parcel.
             QStringList campos;
             for (const auto& o : n.InfAdic.obsCont)
                 campos << o.xCampo + u'=' + o.xTexto;
             EXPECT_EQ(campos, (QStringList{QStringLiteral("Carregamento=44"), QStringLiteral("Cobranca=BOLETO"),
                                            QStringLiteral("Fantasia=50 - EXEMPLO"),
                                            QStringLiteral("RCA=JOSE REPRESENTANTE cel: 11999990000"),
                                            QStringLiteral("PedInterno=900"), QStringLiteral("Obs1=ENTREGAR PELA MANHA"),
                                            QStringLiteral("PedCliente=PC-77")}));
         }},
        {"devolução de nota com chave",
         "update nfe set nfechave = 'NFe35260111222333000181550020000000051123456780' where nfenfcod = 20;"
         "update nf set nfdevolnfcod = 20 where nfcod = 10",
         [&](const TNFe& n) {
             ASSERT_EQ(n.Ide.NFref.Count(), 1);
             // The stored key has the 'NFe' prefix and the reference must not.
             EXPECT_EQ(n.Ide.NFref[0].refNFe, chaveReferida);
         }},
        {"devolução de nota sem chave", "update nf set nfdevolnfcod = 20 where nfcod = 10",
         [](const TNFe& n) {
             // Without a key the reference falls back on the paper data of invoice 20: 2601 from
             // its issue date of January 2026, the CNPJ of client 50 in bare digits, series 2 and
             // number 5.
             ASSERT_EQ(n.Ide.NFref.Count(), 1);
             EXPECT_EQ(n.Ide.NFref[0].refNFe, QString());
             EXPECT_EQ(n.Ide.NFref[0].RefNF.AAMM, QStringLiteral("2601"));
             EXPECT_EQ(n.Ide.NFref[0].RefNF.CNPJ, QStringLiteral("11444777000161"));
             EXPECT_EQ(n.Ide.NFref[0].RefNF.modelo, 1);
             EXPECT_EQ(n.Ide.NFref[0].RefNF.serie, 2);
             EXPECT_EQ(n.Ide.NFref[0].RefNF.nNF, 5);
         }},
        {"devolução de nota número 0", "update nf set nfdevolnfcod = 21 where nfcod = 10",
         [](const TNFe& n) { EXPECT_EQ(n.Ide.NFref.Count(), 0); }},
        // A consolidated return: each line names the entry it returns; each entry is referred to once.
        {"devolução consolidada: a nota de cada linha",
         "update nfe set nfechave = 'NFe35260111222333000181550020000000051123456780' where nfenfcod = 20;"
         "update nf set nfdevolnfcod = 21 where nfcod = 10; update nfi set nfidevolnfcod = 20 where nfinfcod = 10",
         [&](const TNFe& n) {
             // The header points to invoice 21, whose number 0 gives no reference, so the only one
             // comes from the line's invoice 20. In the next case header and line both name 20,
             // and the count must still be one.
             ASSERT_EQ(n.Ide.NFref.Count(), 1);
             EXPECT_EQ(n.Ide.NFref[0].refNFe, chaveReferida);
         }},
        {"devolução consolidada: a nota do cabeçalho e das linhas uma vez",
         "update nfe set nfechave = 'NFe35260111222333000181550020000000051123456780' where nfenfcod = 20;"
         "update nf set nfdevolnfcod = 20 where nfcod = 10; update nfi set nfidevolnfcod = 20 where nfinfcod = 10",
         [&](const TNFe& n) { EXPECT_EQ(n.Ide.NFref.Count(), 1); }},
        {"Simples Nacional, devolução a fornecedor sem CSOSN",
         "update emp set emp_crt = 1 where empparcod = 1; update opnf set opnftopnfcod = 'DF' where opnfcod = 5",
         [](const TNFe& n) { EXPECT_EQ(n.Det[0].Imposto.ICMS.CSOSN, dfe::csosn900); }},
        {"Simples Nacional acima do sublimite", "update emp set emp_crt = 2 where empparcod = 1",
         [](const TNFe& n) {
             // The item still holds a base of 63 and a tax of 11.34; the company's tax regime 2
             // alone brings both to zero in the document.
             EXPECT_DOUBLE_EQ(double(n.Det[0].Imposto.ICMS.vBC), 0);
             EXPECT_DOUBLE_EQ(double(n.Det[0].Imposto.ICMS.vICMS), 0);
         }},
        {"combustível", "update nfi set nficfopcod = '6661' where nfinfcod = 10",
         [](const TNFe& n) {
             // The product is still the rice of the setup, so the CFOP 6661 by itself brings in
             // the fuel group.
             EXPECT_EQ(n.Det[0].Prod.comb.cProdANP, 650101001);
             EXPECT_EQ(n.Det[0].Prod.comb.UFcons, QStringLiteral("SP"));
         }},
        {"doze observações",
         "update conf set conf_danfe_lay = 7 where confempparcod = 1;"
         "update nf set nfobs = repeat('PALAVRA ', 80) where nfcod = 10",
         [](const TNFe& n) {
             // The text is 80 times 8 characters, 640 in all, far more than one field takes. With
             // this layout the document carries nine entries, the last being Obs9, whatever the
             // case's name says.
             ASSERT_EQ(n.InfAdic.obsCont.Count(), 9);
             EXPECT_EQ(n.InfAdic.obsCont[8].xCampo, QStringLiteral("Obs9"));
         }},
        {"volumes corrigidos na tela de volumes sobre os do faturamento", "update nf set nfvol = 5 where nfcod = 10",
         [](const TNFe& n) {
             ASSERT_EQ(n.Transp.Vol.Count(), 1);
             // nfvol is 5 while nfnumvol remains 3, so the corrected count must win over the
             // invoiced one.
             EXPECT_EQ(n.Transp.Vol[0].qVol, 5);
         }},
        {"transportadora de dez caracteres", "update par set parcnpjcpf = '1234567890' where parcod = 60",
         [](const TNFe& n) {
             // Ten digits are neither a CPF (11) nor a CNPJ (14), so the carrier's number is left
             // empty, and so is the vehicle's plate.
             EXPECT_EQ(n.Transp.Transporta.CNPJCPF, QString());
             EXPECT_EQ(n.Transp.veicTransp.placa, QString());
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.preparo)
            sql(c.preparo);
        // Configurar comes after the case's statements, because some of them change the
        // configuration or the company's regime, and before the notes are built from them.
        dm->Configurar();
        dm->CarregarNotas(*selecao, 0, false, {}, {});
        // The count stays at one from case to case, so loading replaces the notes of the case
        // before and does not add to them.
        ASSERT_EQ(dm->VUVuNFe1.NotasFiscais().Count(), 1);
        // A fatal assertion inside a check leaves only its lambda, so the rows below are still put
        // back and the next case starts clean.
        c.conferir(dm->VUVuNFe1.NotasFiscais()[0].NFe);
        // Puts back what the cases changed. A new case that touches another column must have it
        // restored here as well, or it will leak into the cases after it.
        sql("update nf set nfdevolnfcod = null, nfobs = 'ENTREGAR PELA MANHA', nfvol = null where nfcod = 10;"
            "update nfi set nfidevolnfcod = null;"
            "update nfe set nfechave = null where nfenfcod = 20; update emp set emp_crt = 3 where empparcod = 1;"
            "update opnf set opnftopnfcod = 'VE' where opnfcod = 5; update nfi set nficfopcod = '5102';"
            "update conf set conf_danfe_lay = 0 where confempparcod = 1;"
            "update par set parcnpjcpf = '11.222.333/0001-81' where parcod = 60");
    }
}

// A copy that cannot be made is reported; the key was recorded before it.
TEST_F(NotaBalcaoTest, AFailedXmlCopyIsReportedAndTheKeyStaysRecorded)
{
    // The note's own year names the folder (it was issued two minutes ago: the clock may have turned a year since).
    const QString ano = linhas("select extract(year from nfdtemi)::int from nf where nfcod = 10");
    struct Caso {
        const char* nome;
        // The preparation is a function and not a statement, because the second case also needs
        // files on disk.
        std::function<void()> preparar;
        QString aviso;
    } casos[] = {
        {"pasta de instalação inexistente",
         [&] { sql("update conf set confdirinst = '/nao/existe/tavoren' where confempparcod = 1"); },
         QStringLiteral("O diretório /nao/existe/tavoren não está acessível.")},
        {"pasta do ano ocupada por um arquivo",
         [&] {
             // Points the configuration back to the existing folder, which the first case had
             // replaced; otherwise the first case's warning would appear again.
             sql(QStringLiteral("update conf set confdirinst = '%1' where confempparcod = 1")
                     .arg(home.filePath(QStringLiteral("inst")))
                     .toUtf8()
                     .constData());
             QDir().mkpath(home.filePath(QStringLiteral("inst/XML_AUTOMATICO/1")));
             // Only the parent folder is made, and a plain file takes the place of the year's
             // folder, so the directory cannot be created there even by a user with full rights.
             QFile f(home.filePath(QStringLiteral("inst/XML_AUTOMATICO/1/") + ano));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         },
         QStringLiteral("Problema ao salvar arquivo nos diretórios automaticos! Contate o suporte técnico.")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.preparar();
        dm->Configurar();
        // The texts of the case before are dropped before warnings are accepted again, so the one
        // found below belongs to this case.
        respostas.Limpar();
        respostas.AceitarAvisos();
        // With no row left from the case before, the key found at the end must have been recorded
        // by this generation.
        sql("delete from nfe");
        // A failed copy does not make the generation fail: it returns true and the user is told by
        // a warning.
        ASSERT_TRUE(dm->GerarNFes(*selecao, 0, false, {}, {}));
        // The warning arrives through the scripted message boxes and not through the observer, so
        // it is looked for there.
        EXPECT_TRUE(respostas.TextosMensagens().join(u'\n').contains(c.aviso))
            << qPrintable(respostas.TextosMensagens().join(u'\n'));
        EXPECT_EQ(linhas("select nfechave like 'NFe%' from nfe where nfenfcod = 10"), QStringLiteral("t"));
    }
}
