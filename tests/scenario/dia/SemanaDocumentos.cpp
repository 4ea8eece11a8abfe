// The week's fiscal documents: every NF-e the company issues (sales, transfers, remittances, complements, returns to
// suppliers) generated, sent and authorised, and every document it kept valid and verified.
#include "SemanaDistribuidora.h"

#include "OperadorDia.h"
#include "TelasDia.h"
#include "config/UnDMConf.h"
#include "config/UnFormConf.h"
#include "devices/labelprinting/UnFrmConfGEtiq.h"
#include "framework/data/DataSet.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/DBGrid.h"
#include "tests/nfe/NFeTeste.h"
#include "tests/support/AmbienteNFeTeste.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

namespace tavoren::cenario {

namespace {

// The company's own outgoing invoices that go out as NF-e, as the NF-e module takes them (the coupons aside).
const QString kNFeProprias = QStringLiteral(
    "nfempparcod = 1 and opnfnat = 'S' and nftipoemissao = 'P' and opnfesp = 'NF' and opnfsta in ('C', 'GC') and "
    "opnftopnfcod <> 'AJ' and nfserie <> 'ECF'");
// The coalesce makes an invoice that has no nfe row yet count as unauthorised too, which is why
// the queries here reach nfe through a left join.
const QString kSemAutorizacao = QStringLiteral("coalesce(nfe_infprot_nprot, '') = ''");

} // namespace

void TSemanaDistribuidora::notasDoDia()
{
    // Nothing pending ends the step before the session is changed or the NF-e environment is
    // built, so a day that left no such invoice costs one query.
    if (valor(QStringLiteral("select count(*) from nf join opnf on opnfcod = nfopnfcod left join nfe on nfenfcod = nfcod "
                             "where nfsta <> 'EX' and %1 and %2")
                  .arg(kNFeProprias, kSemAutorizacao))
            .toInt() == 0)
        return;
    Sessao().Login = QStringLiteral("tavoren");
    Sessao().Usuario = 2;
    Sessao().Numero = 0;
    test::AmbienteNFeTeste ambiente;
    // An environment that did not come up is told as a failure and nothing is sent; the invoices
    // stay without a protocol, so conferirDocumentos lists them as well.
    if (!ambiente.Erro().isEmpty()) {
        falha(QStringLiteral("ambiente da NF-e: ") + ambiente.Erro());
        return;
    }
    // Made before the sending because its message list is read right after it: any message
    // gathered meanwhile becomes a failure of the day.
    TOperadorDia operador;
    // The appended text begins with "and", so SelecaoNFe has to return a statement still open in
    // its where clause. Series and number fix the order in which the documents are taken.
    TQuery notas{SelecaoNFe(kNFeProprias) + QStringLiteral("and %1 order by nfserie, nfnum").arg(kSemAutorizacao)};
    int geradas = 0;
    GerarEnviarNFes(ambiente, notas, geradas);
    // A warning of the module (a tax code it could not read) means a document that says what the invoice does not.
    if (!operador.mensagens.isEmpty())
        falha(QStringLiteral("NF-e do dia: ") + operador.mensagens.join(QStringLiteral(" / ")));
}

// Failures are gathered, not thrown, so one bad document does not hide the next. The queries cover
// the whole week so far, not only the day; only the costly per-document checks are limited to
// documents that have not passed yet.
void TSemanaDistribuidora::conferirDocumentos()
{
    QElapsedTimer tempo;
    tempo.start();
    // The own NF-e of a condition: none expected.
    const auto nenhuma = [this](const QString& verificacao, const QString& condicao) {
        // The offending invoices are joined into one text and compared with an empty one, so a
        // failure names them: number 120 of series 1 shows as "120-1" and its operation type. The
        // condition lands in the where clause and may use columns of nf, opnf and nfe.
        conferir(verificacao,
                 codigosTexto(QStringLiteral("select nfnum || '-' || nfserie || ' ' || opnftopnfcod from nf join opnf on "
                                             "opnfcod = nfopnfcod left join nfe on nfenfcod = nfcod where %1 and %2")
                                  .arg(kNFeProprias, condicao))
                     .join(QStringLiteral(", ")),
                 QString());
    };
    nenhuma(QStringLiteral("NF-e próprias não autorizadas"), QStringLiteral("nfsta <> 'EX' and ") + kSemAutorizacao);
    nenhuma(QStringLiteral("NF-e autorizadas sem o documento guardado"),
            QStringLiteral("not (%1) and coalesce(nf.nfe_texto_xml, '') = ''").arg(kSemAutorizacao));
    // Each item of them with the PIS/COFINS CST its document says.
    nenhuma(QStringLiteral("NF-e próprias com itens sem CST de PIS/COFINS"),
            QStringLiteral("exists (select 1 from nfi where nfinfcod = nfcod and coalesce(trim(nficstpiscofinscod), '') = "
                           "'')"));
    // Each document the company kept, once: its invoice's number, series and key, valid against the schemas and its
    // signature verified.
    TQuery q{QStringLiteral("select nfcod, nfnum, nfserie, coalesce(nfechave, ''), nf.nfe_texto_xml from nf join opnf on "
                            "opnfcod = nfopnfcod left join nfe on nfenfcod = nfcod where %1 and coalesce(nf.nfe_texto_xml, "
                            "'') <> '' order by nfcod")
                 .arg(kNFeProprias)};
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const int nota = q.Fields(0).AsInteger();
        // Only documents that passed are in this list. One that failed is read and reported again
        // on the following evenings, while one that passed is not reread even if its text changes
        // later.
        if (m_xmlsConferidos.contains(nota))
            continue;
        const QString numero = q.Fields(1).AsString() + u'-' + q.Fields(2).AsString();
        const QString xml = q.Fields(4).AsString();
        QString chave = q.Fields(3).AsString();
        // The key is accepted with or without its "NFe" prefix, since the Id attribute searched
        // for below carries it. An empty key becomes just "NFe", which matches no full Id, and so
        // is reported.
        if (!chave.startsWith(QLatin1String("NFe")))
            chave.prepend(QStringLiteral("NFe"));
        // The three checks all run whatever the earlier ones found, so one document can give up to
        // three failures.
        bool ok = true;
        // A plain text match: series and number must be adjacent, with no spaces or padding.
        // Invoice 120 of series 1 needs exactly <serie>1</serie><nNF>120</nNF>.
        if (!xml.contains(QStringLiteral("Id=\"%1\"").arg(chave)) ||
            !xml.contains(QStringLiteral("<serie>%1</serie><nNF>%2</nNF>").arg(q.Fields(2).AsString(), q.Fields(1).AsString()))) {
            falha(QStringLiteral("NF-e guardada da nota %1 não é a dela (chave %2)").arg(numero, chave));
            ok = false;
        }
        const QString erros = nfe::teste::ErrosSchema(xml);
        if (!erros.isEmpty()) {
            falha(QStringLiteral("NF-e guardada da nota %1 fora do schema: %2").arg(numero, erros.left(300)));
            ok = false;
        }
        QString erro;
        if (!nfe::teste::AssinaturaTeste::Instancia().Verificar(xml, erro)) {
            falha(QStringLiteral("NF-e guardada da nota %1 não verificada pelo xmlsec1: %2").arg(numero, erro.left(300)));
            ok = false;
        }
        if (ok)
            m_xmlsConferidos << nota;
    }
    // Counted from the database rather than from the documents that passed, and replaced each
    // evening, so the report shows the last evening's counts, in the form "AA 3, BB 1".
    m_nfesPorTipo = valor(QStringLiteral("select string_agg(t || ' ' || n, ', ' order by t) from (select opnftopnfcod t, "
                                         "count(*) n from nf join opnf on opnfcod = nfopnfcod where %1 and "
                                         "coalesce(nf.nfe_texto_xml, '') <> '' group by 1) s")
                              .arg(kNFeProprias));
    // The volumes kept on their screen reach their invoice's NF-e.
    if (m_notaVolumes) {
        const QString xml = valor(QStringLiteral("select nfe_texto_xml from nf where nfcod = :0"), m_notaVolumes);
        if (!xml.isEmpty()) {
            // Reads the first vol only, and only when qVol opens it and esp follows at once: a
            // quantity of 3 and species CAIXA give "3 CAIXA". Without a match the captured
            // quantity is empty, so the comparison with kVolumesNota fails.
            const QRegularExpressionMatch vol =
                QRegularExpression(QStringLiteral("<vol><qVol>([0-9]+)</qVol><esp>([^<]*)</esp>")).match(xml);
            m_volumesXML = vol.hasMatch() ? vol.captured(1) + u' ' + vol.captured(2) : QStringLiteral("sem vol");
            conferir(QStringLiteral("volumes da nota %1 na sua NF-e").arg(m_notaVolumes), vol.captured(1),
                     QString::number(kVolumesNota));
        }
    }
    m_documentosMs += tempo.elapsed();
}

QStringList TSemanaDistribuidora::relatorioDocumentos() const
{
    // The arg calls follow the placeholder numbers, not their place in the sentence: the time is
    // %5 though it is printed before %3. 12340 ms reads as 12.3 s.
    return {QStringLiteral("Documentos fiscais: %1 NF-e próprias geradas e enviadas (%2), cada documento guardado válido "
                           "nos schemas e assinatura verificada pelo xmlsec1 (%5 s nas noites), as não canceladas "
                           "autorizadas; volumes da nota %3 na NF-e: %4")
                .arg(m_xmlsConferidos.size())
                .arg(m_nfesPorTipo)
                .arg(m_notaVolumes)
                .arg(m_volumesXML)
                .arg(m_documentosMs / 1000.0, 0, 'f', 1),
            QStringLiteral("Etiquetas (quarta): folha de etiquetas %1 (id/colunas) digitada no cadastro de layouts de "
                           "etiquetas; impressoras digitadas na configuração: %2")
                .arg(m_folhaEtiquetas, m_impressoras.join(QStringLiteral(", ")))};
}

// The label sheet typed on "Cadastro Geral de Layouts de Etiquetas" by the administrator: its description, the
// printer, paper and font the machine offers (here the label room's matrix printer), and its columns of labels.
QString TSemanaDistribuidora::folhaEtiquetas(const QString& descricao, int colunas)
{
    Sessao().Login = QStringLiteral("tavoren");
    Sessao().Usuario = 2;
    Sessao().Numero = 0;
    // Set before the screen opens and cleared once it is gone, so that these lists serve this
    // screen alone.
    TFrmConfGEtiq::DefinirListasImpressao([] {
        return TListasImpressao{{QStringLiteral("EPSON")}, {QStringLiteral("A4")}, {QStringLiteral("ARIAL")}};
    });
    TOperadorDia operador;
    // Stays empty when the save fails; the check below then looks for id 0, and the caller gets
    // the empty text back.
    QString id;
    {
        QPointer<TFrmConfGEtiq> f = Abrir<TFrmConfGEtiq>("frmconfgetiq");
        Clicar(f, "tbNovo");
        Digitar(f, "DBEditDes", descricao);
        // Each list given above has a single entry, so index 0 picks EPSON, A4 and ARIAL, the
        // values the final check spells out.
        for (const char* combo : {"DBComboImpr", "DBComboPag", "DBComboFonte"})
            Componente<TDBComboBox>(f, combo)->Escolher(0);
        Digitar(f, "DBEditCE", QString::number(colunas));
        try {
            Gravar(f, f->QConf, operador, QStringLiteral("folha de etiquetas"));
            // Read from the screen's own query, so it has to come before the screen is deleted.
            id = f->QConf[u"confgetiqid"].AsString();
            m_folhaEtiquetas = id + u'/' + QString::number(colunas);
        } catch (const std::exception& e) {
            falha(QString::fromUtf8(e.what()));
        }
        delete f.data();
    }
    TFrmConfGEtiq::DefinirListasImpressao({});
    conferir(QStringLiteral("folha de etiquetas gravada (descrição/impressora/papel/fonte/colunas)"),
             valor(QStringLiteral("select concat_ws('/', confgetiqdes, confgetiqimpr, confgetiqpag, confgetiqfonte, "
                                  "confgetiqce) from confgetiq where confgetiqid = :0"), id.toInt()),
             QStringLiteral("%1/EPSON/A4/ARIAL/%2").arg(descricao).arg(colunas));
    return id;
}

// A printer the system offers typed on the configuration screen's printers ("Impressões automáticas": Insert, its
// name and port, "Gravar"); with no port, the printer of that name removed there (Ctrl+Delete, confirmed).
void TSemanaDistribuidora::impressoraConfigurada(const QString& nome, const QString& porta)
{
    Sessao().Login = QStringLiteral("tavoren");
    Sessao().Usuario = 2;
    Sessao().Numero = 0;
    TOperadorDia operador;
    // Declared before the form, which holds a pointer to it: locals are destroyed in reverse
    // order, so the form goes first.
    TDMConf dm;
    auto f = std::make_unique<TFormConf>(&dm);
    Mostrar(f.get());
    f->tbAlterar->click();
    TDBGrid* grade = Componente<TDBGrid>(f.get(), "DBGridImpressora");
    grade->setFocus();
    if (porta.isEmpty()) {
        // Ctrl+Delete acts on the current row, so the key is sent only once the printer is found;
        // otherwise another one would be removed.
        if (dm.QImpressora.Locate(QStringLiteral("impr_nome"), nome))
            QTest::keyClick(grade, Qt::Key_Delete, Qt::ControlModifier);
    } else {
        QTest::keyClick(grade, Qt::Key_Insert);
        // Taken after the Insert, when the new row is the current one. RecNo counts from 1 and the
        // grid's rows from 0: record 3 is row 2.
        const int linha = dm.QImpressora.RecNo() - 1;
        DigitarCelula(f.get(), "DBGridImpressora", linha, "impr_nome", nome);
        DigitarCelula(f.get(), "DBGridImpressora", linha, "impr_porta", porta);
    }
    try {
        Gravar(f.get(), dm.QueryConf, operador, QStringLiteral("impressora ") + nome);
    } catch (const std::exception& e) {
        falha(QString::fromUtf8(e.what()));
    }
    m_impressoras << nome + u'=' + porta;
    // Joining the ports makes a duplicate visible: the same name saved twice gives "LPT1,LPT1" and
    // fails. After a removal no row is left, which agrees with the empty port expected.
    conferir(QStringLiteral("impressora %1 na configuração").arg(nome),
             valor(QStringLiteral("select string_agg(impr_porta, ',') from impressora where impr_nome = :0"), nome),
             porta);
}

} // namespace tavoren::cenario
