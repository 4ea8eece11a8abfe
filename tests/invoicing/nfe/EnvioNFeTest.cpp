// The counter NF-e's sending, protocols and consultation against the tax authority stand-in, over documents put in
// the component's list as the loading leaves them: each protocol matched to its note by key, denials, rejections,
// a lost answer recovered by key, and the consultation.
#include "NFeBalcaoTeste.h"

#include "nfe/model/NotasFiscais.h"
#include "nfe/ws/NFeWebServices.h"

#include <gtest/gtest.h>

using namespace tavoren;
using namespace tavoren::nfe;
using namespace tavoren::test;

namespace {

std::unique_ptr<TDataSet> Selecao()
{
    const auto texto = [](const char* nome) { return TFieldDef(nome).DataType(TFieldType::ftString).Size(254); };
    auto ds = std::make_unique<TDataSet>(std::vector<TFieldDef>{
        texto("check"), texto("nfchave"), texto("nfnum"), texto("ufsigla"), texto("inscricao"),
        TFieldDef("nfcod").DataType(TFieldType::ftInteger), texto("nfechave"), texto("nfe_xml_id"),
        texto("nfe_infprot_dhrecbto"), texto("nfe_infprot_nprot"), texto("nfe_infprot_msg"),
        texto("nfe_infCanc_nprot"), texto("nfe_infCanc_dhrecbto"), texto("nfe_infCanc_msg"),
        texto("nfe_infdeneg_nprot"), texto("nfe_infdeneg_dhrecbto"), texto("nfe_infdeneg_msg")});
    ds->Open();
    return ds;
}

class EnvioNFeTest : public NFeBalcaoTeste {
protected:
    // A document in the loaded list for invoice `nfcod` (its nf and nfe rows made), signed so its key is known,
    // and its selection row.
    NotaFiscal& Nota(TDataSet& selecao, int nfcod, int numero, const QString& destinatario = {})
    {
        // The invoice's own number is of no concern here (one note reuses another's number at the authority).
        sql(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie) values (%1, 1, 1, %1, '1')")
                .arg(nfcod)
                .toUtf8()
                .constData());
        NotaFiscal& n = dm->VUVuNFe1.NotasFiscais().Add();
        // The assignment of a complete sample document below replaces everything Add prepared, so
        // the program version it set is carried over by hand.
        const QString verProc = n.NFe.Ide.verProc;
        n.NFe = nfe::teste::NFeCompleta(55);
        n.NFe.Ide.verProc = verProc;
        // This number goes into the document and its key, while nf.nfnum holds nfcod. Two notes
        // can thus share a number at the authority and still have separate invoices here.
        n.NFe.Ide.nNF = numero;
        n.NFe.Ide.cNF = 0;
        // One minute back, so the issue time is not ahead of the moment of sending.
        n.NFe.Ide.dEmi = QDateTime::currentDateTime().addSecs(-60);
        n.NFe.Ide.dSaiEnt = n.NFe.Ide.dEmi;
        if (!destinatario.isEmpty())
            n.NFe.Dest.CNPJCPF = destinatario;
        // Must follow the last change to the document: the key and the signature depend on its
        // fields, and the rows written below take their key from infNFe.Id.
        n.Assinar();
        m_codigos.push_back(nfcod);
        sql(QStringLiteral("insert into nfe (nfenfcod, nfechave) values (%1, '%2')")
                .arg(nfcod)
                .arg(n.NFe.infNFe.Id)
                .toUtf8()
                .constData());
        selecao.Append();
        selecao[u"check"].SetAsString(QStringLiteral("X"));
        selecao[u"nfcod"].SetAsInteger(nfcod);
        // The selection shows number and series, as in 601-1, and the consultation reports that
        // text; the sending reports the bare document number, as in 101.
        selecao[u"nfnum"].SetAsString(QString::number(numero) + QStringLiteral("-1"));
        selecao[u"nfechave"].SetAsString(n.NFe.infNFe.Id);
        selecao.Post();
        return n;
    }
    // The result tells that the sending ran through, not that the notes were accepted: it is true
    // for a batch with a 539 and a 302, and for a refused DPEC registration. What became of each
    // note is read from the observer. The forma values used are 0 for normal sending, 3 for DPEC
    // and 4 for FSDA.
    bool Enviar(TDataSet& selecao, int forma = 0)
    {
        dm->DefinirCodigosNotas(m_codigos);
        return dm->EnviarNotasCarregadas(selecao, forma);
    }
    // The authority's protocol for a key, asked on a component of the test's own.
    QString ProtocoloNaAutoridade(const QString& chave)
    {
        // This is dm's own component, so the query replaces the key and protocol held in
        // ws.Consulta. The tests call it only once the operation under test has finished.
        TWebServices& ws = dm->VUVuNFe1.WebServices();
        ws.Consulta.SetNFeChave(chave);
        ws.Consulta.Executar();
        return ws.Consulta.protNFe.nProt;
    }

    // Invoice codes in the order of the component's list; Enviar passes them on just before
    // sending.
    std::vector<int> m_codigos;
};

} // namespace

TEST_F(EnvioNFeTest, BatchOfTwoAnsweredInReverseOrderRecordsEachProtocolOnItsNote)
{
    // With the answers reversed, matching by position would give note 101 the protocol of 102.
    // Only matching by key passes the checks below.
    ASSERT_EQ(sefaz->Comando(QStringLiteral("ordem inversa")), QString());
    auto selecao = Selecao();
    const QString chave1 = Nota(*selecao, 11, 101).NumID();
    const QString chave2 = Nota(*selecao, 12, 102).NumID();
    ASSERT_TRUE(Enviar(*selecao)) << qPrintable(observador->chamadas.join(u'\n'));

    EXPECT_FALSE(observador->outraThread);
    const QStringList resultados = observador->De(QStringLiteral("ResultadoNota"));
    ASSERT_EQ(resultados.size(), 2);
    EXPECT_TRUE(resultados[0].startsWith(QStringLiteral("101|") + chave1 + QStringLiteral("|100|confirmada|")));
    EXPECT_TRUE(resultados[1].startsWith(QStringLiteral("102|") + chave2 + QStringLiteral("|100|confirmada|")));
    const QString p1 = ProtocoloNaAutoridade(chave1);
    const QString p2 = ProtocoloNaAutoridade(chave2);
    // Equal protocols would make the row comparison blind to a swap.
    ASSERT_NE(p1, p2);
    EXPECT_EQ(linhas(QStringLiteral("select nfenfcod, nfe_infprot_nprot, nfe_infprot_cstat, nfe_infprot_tpamb, "
                                    "nfe_danfe from nfe order by nfenfcod")),
              QStringLiteral("11,%1,100,2,S;12,%2,100,2,S").arg(p1, p2));
    // The caller's selection must receive the protocol as well as the table.
    ASSERT_TRUE(selecao->Locate(QStringLiteral("nfcod"), 12));
    EXPECT_EQ((*selecao)[u"nfe_infprot_nprot"].AsString(), p2);

    // The progress of a sending, in order, and the component's log lines with it.
    const QStringList progresso = observador->De(QStringLiteral("Progresso"));
    // Only the opening steps have a fixed place; the messages per note, such as the PDF one, come
    // between them and the closing one.
    EXPECT_EQ(progresso.mid(0, 5), (QStringList{QStringLiteral("Gerando..."), QStringLiteral("Assinando..."),
                                                QStringLiteral("Validando..."), QStringLiteral("Enviando..."),
                                                QStringLiteral("Obtendo retorno ...")}));
    EXPECT_EQ(progresso.last(), QStringLiteral("Finalizado"));
    EXPECT_TRUE(progresso.contains(QStringLiteral("Salvando PDF da nota: ORVANE")));
    EXPECT_FALSE(observador->De(QStringLiteral("LogComponente")).isEmpty());
    EXPECT_EQ(observador->De(QStringLiteral("NotaAtual")).last(), QString());
    EXPECT_TRUE(Impresso());
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("pdf/") + chave1 + QStringLiteral("-nfe.pdf"))));
}

TEST_F(EnvioNFeTest, RepeatedNumberAndDenialAreNotAuthorised)
{
    auto selecao = Selecao();
    Nota(*selecao, 21, 301);
    // Makes the authority hold number 301, which the second batch then repeats.
    ASSERT_TRUE(Enviar(*selecao));
    observador->chamadas.clear();
    // The print and the calls of the first, authorised note must go, or Impresso and the result
    // count below would still see them.
    QFile::remove(home.filePath(QStringLiteral("impressora.pdf")));

    // The same number under another key (539), and a recipient whose use is denied (302).
    dm->VUVuNFe1.NotasFiscais().Clear();
    m_codigos.clear();
    selecao = Selecao();
    // Both notes of this batch keep the sample document's recipient. Note 22 is nevertheless
    // expected to answer 539, so the repeated number is decided before the denial.
    ASSERT_EQ(sefaz->Comando(QStringLiteral("denegar 11444777000161 302")), QString());
    const QString repetida = Nota(*selecao, 22, 301).NumID();
    const QString denegada = Nota(*selecao, 23, 302).NumID();
    ASSERT_TRUE(Enviar(*selecao));
    const QStringList resultados = observador->De(QStringLiteral("ResultadoNota"));
    ASSERT_EQ(resultados.size(), 2);
    EXPECT_TRUE(resultados[0].startsWith(QStringLiteral("301|") + repetida + QStringLiteral("|539|não confirmada|")))
        << qPrintable(resultados[0]);
    EXPECT_TRUE(resultados[1].startsWith(QStringLiteral("302|") + denegada + QStringLiteral("|302|denegada|")))
        << qPrintable(resultados[1]);
    // Note 22 ends with no protocol of either kind. Note 23 has its protocol in the denial column
    // only, so a denial cannot be read as an authorisation. Neither is marked as having a DANFE,
    // and the condition above 21 leaves out the first note.
    EXPECT_EQ(linhas(QStringLiteral("select nfenfcod, coalesce(nfe_infprot_nprot,'-'), "
                                    "nfe_infdeneg_nprot is not null, coalesce(nfe_danfe,'-') "
                                    "from nfe where nfenfcod > 21 order by nfenfcod")),
              QStringLiteral("22,-,f,-;23,-,t,-"));
    EXPECT_FALSE(Impresso());
    ASSERT_TRUE(selecao->Locate(QStringLiteral("nfcod"), 23));
    EXPECT_FALSE((*selecao)[u"nfe_infdeneg_nprot"].AsString().isEmpty());
}

TEST_F(EnvioNFeTest, LostAnswerIsRecoveredByKeyWithoutANewNote)
{
    auto selecao = Selecao();
    const QString chave = Nota(*selecao, 31, 401).NumID();
    // The request is taken but its answer is dropped, so the sender cannot tell from the
    // connection whether the note was authorised.
    sefaz->Falhar(QStringLiteral("NfeAutorizacao"), QStringLiteral("descartar"));
    ASSERT_TRUE(Enviar(*selecao));
    EXPECT_TRUE(observador->De(QStringLiteral("Progresso")).filter(QStringLiteral("ENVIAR:")).size() == 1);
    const QStringList resultados = observador->De(QStringLiteral("ResultadoNota"));
    ASSERT_EQ(resultados.size(), 1);
    EXPECT_TRUE(resultados[0].startsWith(QStringLiteral("401|") + chave + QStringLiteral("|100|confirmada|")));
    EXPECT_EQ(linhas(QStringLiteral("select nfe_infprot_nprot from nfe where nfenfcod = 31")),
              ProtocoloNaAutoridade(chave));
    // One authorisation request in all proves that the protocol came from a query by key and not
    // from sending the note again.
    int envios = 0;
    for (const AutoridadeFiscalTeste::Registro& r : sefaz->Pedidos())
        envios += r.servico == QLatin1String("NfeAutorizacao");
    EXPECT_EQ(envios, 1);
}

TEST_F(EnvioNFeTest, FsdaSendsNothing)
{
    auto selecao = Selecao();
    Nota(*selecao, 41, 501);
    // Form 4 counts as a successful sending although the authority receives no request.
    EXPECT_TRUE(Enviar(*selecao, 4));
    EXPECT_TRUE(sefaz->Pedidos().isEmpty());
}

TEST_F(EnvioNFeTest, ConsultationRecordsWhatTheAuthorityHolds)
{
    auto selecao = Selecao();
    const QString chave = Nota(*selecao, 51, 601).NumID();
    // Sent by another program: the authority holds it, nothing is recorded here yet.
    TWebServices& ws = dm->VUVuNFe1.WebServices();
    // Calling the web service directly bypasses the module's recording, so the nfe row is still
    // without a protocol when the consultation starts.
    ws.Enviar.Lote = QStringLiteral("1");
    ws.Enviar.Sincrono = true;
    ASSERT_TRUE(ws.Enviar.Executar()) << qPrintable(ws.Enviar.Msg);
    // A row without a key and without an nfe row. It must be reported in its turn and must not
    // stop the consultation or make it return false.
    selecao->Append();
    selecao->FieldByName(u"nfnum").SetAsString(QStringLiteral("602-1"));
    selecao->FieldByName(u"nfcod").SetAsInteger(52);
    selecao->Post();

    EXPECT_TRUE(dm->ConsultarNFes(*selecao));
    const QStringList r = observador->De(QStringLiteral("ResultadoConsulta"));
    ASSERT_EQ(r.size(), 2);
    const QString protocolo = ProtocoloNaAutoridade(chave);
    // The fields are number, key, date, protocol, status with its reason, and the final word. For
    // the row without a key, the second to fourth are empty, hence the four bars in a row below.
    EXPECT_EQ(r[0], QStringList({QStringLiteral("601-1"), chave, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")),
                                 protocolo, QStringLiteral("100 - Autorizado o uso da NF-e"),
                                 QStringLiteral("confirmada")})
                        .join(u'|'));
    EXPECT_EQ(r[1], QStringLiteral("602-1||||CHAVE INVÁLIDA / SEM XML|não confirmada"));
    EXPECT_EQ(linhas(QStringLiteral("select nfe_infprot_nprot, nfe_infprot_id, nfe_infprot_cstat from nfe "
                                    "where nfenfcod = 51")),
              protocolo + QStringLiteral(",0,100"));
}

TEST_F(EnvioNFeTest, DpecIsRegisteredAsTheEpecEvent)
{
    auto selecao = Selecao();
    NotaFiscal& n = Nota(*selecao, 61, 701);
    n.NFe.Ide.tpEmis = dfe::teDPEC;
    n.NFe.Ide.dhCont = QDateTime::currentDateTime().addSecs(-30);
    n.NFe.Ide.xJust = QStringLiteral("SEFAZ FORA DO AR NO MOMENTO");
    // Nota has signed the document already, but the emission type is part of the key, so it is
    // signed again and the key read afterwards. The nfe row and the selection still hold the key
    // of the first signing.
    n.Assinar();
    const QString chave = n.NumID();
    // State 2, year and month 4, CNPJ 14, model 2, series 3 and number 9 digits make 34, so index
    // 34 is the emission type.
    ASSERT_EQ(chave.mid(34, 1), QStringLiteral("4"));
    EXPECT_TRUE(Enviar(*selecao, 3)) << qPrintable(observador->chamadas.join(u'\n'));
    const QStringList r = observador->De(QStringLiteral("ResultadoDPEC"));
    ASSERT_EQ(r.size(), 1) << qPrintable(observador->chamadas.join(u'\n'));
    EXPECT_TRUE(r[0].startsWith(QStringLiteral("701|NFe") + chave + u'|')) << qPrintable(r[0]);
    // The leading bar matters: without it the text would also match the refused result, which ends
    // in "não confirmada no DPEC".
    EXPECT_TRUE(r[0].endsWith(QStringLiteral("|confirmada no DPEC"))) << qPrintable(r[0]);
    EXPECT_EQ(linhas(QStringLiteral("select nfe_dpec_nregdpec <> '', nfe_dpec_xml_procdpec like '%<procEventoNFe%' "
                                    "from nfe where nfenfcod = 61")),
              QStringLiteral("t,t"));
    QStringList servicos;
    for (const AutoridadeFiscalTeste::Registro& p : sefaz->Pedidos())
        servicos << p.servico + u':' + p.resultado;
    // The complete list of requests: one event and no authorisation, so the note itself has not
    // been sent.
    EXPECT_EQ(servicos, QStringList{QStringLiteral("RecepcaoEvento:128")});
    EXPECT_TRUE(Impresso());

    // Registered once: the same registration again is refused, and reported as not registered.
    observador->chamadas.clear();
    EXPECT_TRUE(Enviar(*selecao, 3));
    // value(0) gives an empty string when nothing was reported, so a missing call fails the check
    // instead of reading past the list.
    EXPECT_TRUE(observador->De(QStringLiteral("ResultadoDPEC")).value(0).endsWith(QStringLiteral("|não confirmada no DPEC")));
}

TEST_F(EnvioNFeTest, CopiesOfTheDanfeByTheIniTable)
{
    // Empty and non-numeric texts still print; only an explicit 0 suppresses the printing.
    struct Caso {
        const char* copias;
        bool impresso;
    } casos[] = {{"", true}, {"2", true}, {"x", true}, {"0", false}};
    int numero = 800;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.copias);
        // Only num_copias varies; the certificate, CA, services and schemas are written again in
        // each case because the sending needs them. The single arg call fills all places in one
        // pass, so a percent sign inside a path is not taken for a place.
        Ini(QStringLiteral("[DFe]\r\nDadosPFX=%1\r\nSenha=%2\r\nArquivoCA=%3\r\n[NFe]\r\nIniServicos=%4\r\n"
                           "PathSchemas=%5\r\n[WebService]\r\nAmbiente=1\r\n[DANFE]\r\nnum_copias=%6\r\n")
                .arg(QString::fromLatin1(nfe::teste::AssinaturaTeste::Instancia().Empresa().pfx.toBase64()),
                     QString::fromLatin1(nfe::teste::AssinaturaTeste::Instancia().Senha().toUtf8().toBase64()),
                     sefaz->ArquivoCA(), home.filePath(QStringLiteral("servicos.ini")), nfe::teste::PastaSchemasNFe(),
                     QString::fromUtf8(c.copias)));
        // dm exists before the file is rewritten, so it has to read it again.
        dm->Configurar();
        QFile::remove(home.filePath(QStringLiteral("impressora.pdf")));
        dm->VUVuNFe1.NotasFiscais().Clear();
        m_codigos.clear();
        auto selecao = Selecao();
        // A number already authorised would be refused as repeated, as with the 539 above, so each
        // case takes the next one.
        ++numero;
        const QString chave = Nota(*selecao, numero, numero).NumID();
        ASSERT_TRUE(Enviar(*selecao));
        EXPECT_EQ(Impresso(), c.impresso);
        // The PDF is saved in all cases, also with 0 copies: the setting governs the printer
        // alone.
        EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("pdf/") + chave + QStringLiteral("-nfe.pdf"))));
    }
}

TEST_F(EnvioNFeTest, ConsultationKeepsARecordedCancellation)
{
    auto selecao = Selecao();
    const QString chave = Nota(*selecao, 71, 901).NumID();
    ASSERT_TRUE(Enviar(*selecao));
    TEventoNFe& eventos = dm->VUVuNFe1.EventoNFe();
    eventos.Evento.Clear();
    TInfEvento& e = eventos.Evento.New()->InfEvento;
    e.chNFe = chave;
    e.tpEvento = dfe::teCancelamento;
    e.detEvento.xJust = QStringLiteral("CANCELAMENTO DE TESTE DA NOTA");
    // Sent straight through the component, so the authority holds the cancellation while nothing
    // of it is recorded here.
    ASSERT_TRUE(dm->VUVuNFe1.EnviarEvento(2));

    // The marker is put both in the table and, below, in the selection, the state of a note whose
    // cancellation was recorded before. It differs from the authority's protocol, so an overwrite
    // would show.
    sql("update nfe set nfe_infcanc_nprot = 'JA-GRAVADO' where nfenfcod = 71");
    ASSERT_TRUE(selecao->Locate(QStringLiteral("nfcod"), 71));
    selecao->Edit();
    (*selecao)[u"nfe_infCanc_nprot"].SetAsString(QStringLiteral("JA-GRAVADO"));
    selecao->Post();
    observador->chamadas.clear();
    EXPECT_TRUE(dm->ConsultarNFes(*selecao));
    const QStringList r = observador->De(QStringLiteral("ResultadoConsulta"));
    ASSERT_EQ(r.size(), 1);
    EXPECT_TRUE(r[0].startsWith(QStringLiteral("901-1|") + chave)) << qPrintable(r[0]);
    EXPECT_TRUE(r[0].endsWith(QStringLiteral("|cancelada"))) << qPrintable(r[0]);
    EXPECT_TRUE(r[0].contains(QStringLiteral("|101 - "))) << qPrintable(r[0]);
    // The consultation reports the authority's state, 101 and cancelled, yet leaves the recorded
    // protocol as it was.
    EXPECT_EQ(linhas(QStringLiteral("select nfe_infcanc_nprot from nfe where nfenfcod = 71")),
              QStringLiteral("JA-GRAVADO"));
}

// The authority takes at most 50 NF-e in a batch and 20 events in an event batch, and refuses a larger one whole: a
// longer selection goes as consecutive lots, each with its own request and answer, and every note is settled.
TEST_F(EnvioNFeTest, SelectionLongerThanALotGoesInLotsTheAuthorityTakes)
{
    // Each case exceeds its limit by one, so the last lot holds a single document: 51 notes go as
    // 50 and 1, 21 events as 20 and 1. For the notes, 51,2,51 means 51 protocols, two distinct
    // receipts, one per lot, and 51 DANFEs.
    struct Caso {
        int forma;
        int notas;
        const char* servico;
        std::vector<int> lotes; // documents per request, in order
        const char* resultado;  // observer call and the word of a settled note
        const char* palavra;
        const char* gravadas;   // what the nfe rows of the case hold afterwards
        const char* esperado;
    } casos[] = {
        {0, 51, "NfeAutorizacao", {50, 1}, "ResultadoNota", "|100|confirmada|",
         "select count(nfe_infprot_nprot), count(distinct nfe_infprot_recibo), count(*) filter (where nfe_danfe = 'S') "
         "from nfe where nfenfcod between 1000 and 1999",
         "51,2,51"},
        {3, 21, "RecepcaoEvento", {20, 1}, "ResultadoDPEC", "|confirmada no DPEC",
         "select count(nullif(nfe_dpec_nregdpec, '')) from nfe where nfenfcod between 2000 and 2999", "21"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.forma);
        dm->VUVuNFe1.NotasFiscais().Clear();
        m_codigos.clear();
        observador->chamadas.clear();
        auto selecao = Selecao();
        // Separate ranges keep codes and numbers from meeting between the cases and let each query
        // count its own rows: 1000 to 1050 and 2000 to 2020.
        const int base = c.forma == 0 ? 1000 : 2000;
        QStringList chaves;
        for (int i = 0; i < c.notas; ++i) {
            NotaFiscal& n = Nota(*selecao, base + i, base + i);
            // As in the single DPEC test, the contingency fields change the signed content, so the
            // key is collected only after the second signing.
            if (c.forma == 3) {
                n.NFe.Ide.tpEmis = dfe::teDPEC;
                n.NFe.Ide.dhCont = QDateTime::currentDateTime().addSecs(-30);
                n.NFe.Ide.xJust = QStringLiteral("SEFAZ FORA DO AR NO MOMENTO");
                n.Assinar();
            }
            chaves << n.NumID();
        }
        const auto antes = sefaz->Pedidos().size();
        ASSERT_TRUE(Enviar(*selecao, c.forma)) << qPrintable(observador->chamadas.join(u'\n').left(3000));

        std::vector<int> lotes;
        const QList<AutoridadeFiscalTeste::Registro> pedidos = sefaz->Pedidos();
        for (qsizetype p = antes; p < pedidos.size(); ++p)
            if (pedidos[p].servico == QLatin1String(c.servico))
                lotes.push_back(int(pedidos[p].detalhe.split(u',').size()));
        // The detail of a request lists its documents separated by commas, so the parts give the
        // lot size; the comparison covers the order of the lots too.
        EXPECT_EQ(lotes, c.lotes);
        const QStringList resultados = observador->De(QString::fromLatin1(c.resultado));
        EXPECT_EQ(resultados.filter(QString::fromUtf8(c.palavra)).size(), c.notas)
            << qPrintable(resultados.join(u'\n'));
        EXPECT_EQ(linhas(c.gravadas), QString::fromLatin1(c.esperado));
        // The loaded list is the whole selection again, in its order, for what the caller does next.
        TNotasFiscais& lista = dm->VUVuNFe1.NotasFiscais();
        // Checked first, since the indexes below depend on it. A list left with the last lot only
        // would hold one note here.
        ASSERT_EQ(lista.Count(), c.notas);
        EXPECT_EQ(lista[0].NumID(), chaves.first());
        EXPECT_EQ(lista[c.notas - 1].NumID(), chaves.last());
        // The codes must be whole again like the list, ending in 1050 for the first case and 2020
        // for the second.
        EXPECT_EQ(dm->CodigosNotas().back(), base + c.notas - 1);
    }
}
