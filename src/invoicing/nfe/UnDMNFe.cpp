/*
 * Generates, signs, validates, sends and consults NF-e for the invoices of a selection dataset,
 * and records keys, protocols, denials and cancellations in the nfe table. Generating and sending
 * both load the component's document list, with m_codigosNotas holding the invoice code at the
 * same index; each step that removes or splits documents has to treat both alike. Requests to the
 * authority run on a worker thread while the calling thread waits and passes log lines on to the
 * observer. Configurar must have opened the company's settings first, since folders, state and
 * certificate come from there.
 */
#include "UnDMNFe.h"

#include "EventosNFe.h"
#include "IniNFe.h"
#include "framework/crud/EventosDocumento.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/EventosMensagem.h"
#include "platform/IniFile.h"

#include "dfe/DFeConversao.h"
#include "nfe/model/NotasFiscais.h"
#include "nfe/ws/NFeEvento.h"
#include "nfe/ws/NFeWebServices.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace tavoren {

using namespace nfe;

namespace {

// What the authority takes in one request: NF-e in a batch, events in an event batch.
constexpr int kNotasPorLote = 50;
constexpr int kEventosPorLote = 20;

// Sending and consulting both ask this before they look for a confirmation, so these three codes
// are recorded as denials and not as authorisations.
bool Denegacao(int cStat)
{
    return cStat == 110 || cStat == 301 || cStat == 302;
}

// The day without its time; an invalid date becomes empty text.
QString Data(const QDateTime& dt)
{
    return dt.isValid() ? dt.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString DataHoraBanco(const QDateTime& dt)
{
    return dt.isValid() ? dt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) : QString();
}

// The chosen rows only, controls off, for a scope; the filter and the controls come back however it ends.
class TEscolhidas {
public:
    // The caller's filter text and state are copied in the initialiser list, before the body
    // replaces them.
    explicit TEscolhidas(TDataSet& ds)
        : m_ds(ds)
        , m_filtro(ds.Filter())
        , m_filtrado(ds.Filtered())
    {
        m_ds.DisableControls();
        m_ds.SetFilter(QStringLiteral("check= 'X'"));
        m_ds.SetFiltered(true);
        m_ds.First();
    }
    ~TEscolhidas()
    {
        // Filtering is switched off before the old text returns, and the old state is set last, so
        // the caller's filter applies only if it was applied before.
        m_ds.SetFiltered(false);
        m_ds.SetFilter(m_filtro);
        m_ds.SetFiltered(m_filtrado);
        m_ds.EnableControls();
    }
    // A copy would restore the filter and enable the controls a second time.
    TEscolhidas(const TEscolhidas&) = delete;
    TEscolhidas& operator=(const TEscolhidas&) = delete;

private:
    TDataSet& m_ds;
    QString m_filtro;
    bool m_filtrado;
};

// Changes the current row of the selection only; the database is written by separate commands. A
// column the selection lacks is skipped, so selections with different columns can share the
// callers.
void Editar(TDataSet& ds, const std::initializer_list<std::pair<const char*, QString>>& valores)
{
    ds.Edit();
    for (const auto& [campo, valor] : valores)
        if (TField* f = ds.FindField(QString::fromLatin1(campo)))
            f->SetAsString(valor);
    ds.Post();
}

} // namespace

// Carries log lines from the worker thread to the thread that built the module. The lines and the
// end flag are touched under the lock; dono is set once at construction and only read afterwards.
struct TDMNFe::TFilaLog {
    std::mutex trava;
    std::condition_variable sinal;
    std::deque<QString> linhas;
    bool fim = true;
    std::thread::id dono = std::this_thread::get_id();
};

TDMNFe::TDMNFe(QObject* parent)
    : QObject(parent)
    , QConf(SQLConfEmpresa())
    , UsConf(TUpdateSQL::Table(QStringLiteral("conf"), {QStringLiteral("confempparcod")}))
    , dsConf(&QConf)
    , m_filaLog(std::make_unique<TFilaLog>())
{
    setObjectName(QStringLiteral("DMNFe"));
    VUVuNFe1.setObjectName(QStringLiteral("VUVuNFe1"));
    VUVuNFeDANFeRL1.setObjectName(QStringLiteral("VUVuNFeDANFeRL1"));
    QConf.Name = QStringLiteral("QConf");
    QConf.SetCachedUpdates(true);
    QConf.SetUpdateObject(&UsConf);
    QConf.AfterPost = [this](TDataSet&) { QConfAfterPost(); };
    VUVuNFe1.Configuracoes().Arquivos().OrdenacaoPath.clear();
    // The component may log from either thread. The owner's lines go straight to the observer,
    // while those of another thread are queued for Requisitar to deliver, so the observer is not
    // called from the worker.
    VUVuNFe1.OnGerarLog = [this](const QString& linha, bool& tratado) {
        tratado = false;
        TFilaLog& f = *m_filaLog;
        if (std::this_thread::get_id() == f.dono) {
            VUVuNFe1GerarLog(linha);
            return;
        }
        {
            // The lock covers only the push; the waiting thread is woken after it is released and
            // can take the queue at once.
            std::lock_guard<std::mutex> l(f.trava);
            f.linhas.push_back(linha);
        }
        f.sinal.notify_all();
    };
    DataModuleCreate();
}

// Defined here because the queue's type is complete only in this unit, and its owning pointer
// needs the full type to destroy it.
TDMNFe::~TDMNFe() = default;

void TDMNFe::DefinirObservador(std::shared_ptr<IObserverNFE> Observador)
{
    // Ownership is shared, so the observer lives at least as long as it is set here. A null
    // pointer detaches it.
    m_observador = std::move(Observador);
}

int TDMNFe::Mensagem(const QString& Texto, quint8 Flags, int Identificador)
{
    // Without an observer the answer is 0. That is not the 6 of a Yes, so GerarNFes then stops at
    // its confirmation.
    return m_observador ? m_observador->Mensagem(Texto, Flags, Identificador) : 0;
}

void TDMNFe::Progresso(const QString& Texto)
{
    if (m_observador)
        m_observador->Progresso(Texto, nullptr);
}

void TDMNFe::Informar(const QString& Texto)
{
    if (m_observador)
        m_observador->Informar(Texto, nullptr);
}

void TDMNFe::VUVuNFe1GerarLog(const QString& Linha)
{
    if (m_observador)
        m_observador->LogComponente(Linha, nullptr);
}

QString TDMNFe::ValorConf(const char* Coluna) const
{
    // A column missing from the row reads as empty text, which callers treat like a setting left
    // blank.
    const TField* f = QConf.FindField(QString::fromLatin1(Coluna));
    return f ? f->AsString().trimmed() : QString();
}

// Runs one request on a worker and returns only when it has ended, so a request may capture the
// caller's locals by reference. The calling thread blocks without handling window events, waking
// only to pass on log lines. The queue and end flag belong to the module, so requests must not
// overlap.
void TDMNFe::Requisitar(const std::function<void()>& Requisicao)
{
    TFilaLog& f = *m_filaLog;
    {
        // The queue is reset before the thread starts; a flag left true by the previous request
        // would end the loop below too early.
        std::lock_guard<std::mutex> l(f.trava);
        f.fim = false;
        f.linhas.clear();
    }
    std::exception_ptr erro;
    std::thread trabalho([&] {
        // An exception that left the thread function would terminate the program, so it is kept
        // and raised again on the calling thread.
        try {
            Requisicao();
        } catch (...) {
            erro = std::current_exception();
        }
        {
            // Setting the flag under the lock keeps the waiting thread from missing it between its
            // test and its sleep.
            std::lock_guard<std::mutex> l(f.trava);
            f.fim = true;
        }
        f.sinal.notify_all();
    });
    for (;;) {
        std::deque<QString> lote;
        bool fim = false;
        {
            std::unique_lock<std::mutex> l(f.trava);
            // The condition is tested again on every wake, so a spurious wake-up does nothing.
            f.sinal.wait(l, [&] { return f.fim || !f.linhas.empty(); });
            // Lines and flag are taken under the same lock: when the flag is seen, the lines
            // logged by the request before it ended are in this batch or were in an earlier one.
            lote.swap(f.linhas);
            fim = f.fim;
        }
        // Delivered with the lock released, so a slow observer does not hold up the worker's
        // logging.
        for (const QString& linha : lote)
            VUVuNFe1GerarLog(linha);
        if (fim)
            break;
    }
    // After the join the worker can no longer write erro, so it can be read without the lock.
    trabalho.join();
    if (erro)
        std::rethrow_exception(erro);
}

// ---- configuration ----------------------------------------------------------------------------------------------

void TDMNFe::Configurar()
{
    using namespace dfe;
    // Edits still in the cache are written before the close, so the row opened again below
    // contains them.
    if (QConf.Active() && QConf.UpdatesPending()) {
        QConf.ApplyUpdates();
        QConf.CommitUpdates();
    }
    QConf.Close();
    QConf.Open(Sessao().Empresa);

    const IniFile ini(ArquivoIniPrograma());
    // Runs before the module's own settings because it loads the INI sections and fixed choices
    // that the lines below build on or replace.
    PrepararComponenteNFe(VUVuNFe1, VUVuNFeDANFeRL1, ini);
    TConfiguracoesNFe& c = VUVuNFe1.Configuracoes();
    c.WebServices().setUF(ValorConf("conf_nfe_uf"));
    // The e-mail text is kept outside QConf: read here on its own and written back by
    // QConfAfterPost.
    m_emailTexto =
        AbrirConsultaValor(QStringLiteral("select conf_email_text from conf where confempparcod =:0"), Sessao().Empresa)
            .toString();

    // The INI stores zero-based indexes and the conversions below take codes counted from 1, hence
    // the + 1: Orientacao 0 becomes "1" and FormaEmissao 3 becomes "4". Text that is no integer
    // raises here and leaves the settings after it undone.
    m_orientacao = LerIndiceIni(ini, QStringLiteral("DANFE"), QStringLiteral("Orientacao"), QStringLiteral("0"));
    m_formaEmissao = LerIndiceIni(ini, QStringLiteral("DANFE"), QStringLiteral("FormaEmissao"), QStringLiteral("0"));
    m_numCopias = ini.readString(QStringLiteral("DANFE"), QStringLiteral("num_copias"), QString());
    m_ambiente = LerIndiceIni(ini, QStringLiteral("WebService"), QStringLiteral("Ambiente"), QStringLiteral("0"));

    InformarContatoEmpresaDANFE(VUVuNFeDANFeRL1);
    VUVuNFeDANFeRL1.setPathPDF(ValorConf("conf_dir_arq_pdf"));
    VUVuNFeDANFeRL1.Logo = ValorConf("conf_arq_logo");
    bool ok = false;
    VUVuNFeDANFeRL1.setTipoDANFE(StrToTpImp(ok, QString::number(m_orientacao + 1)));
    // An index outside the table is only reported; configuration goes on with the value the
    // conversion returned. The emission form and the environment below behave the same way.
    if (!ok)
        MostrarMensagem(QStringLiteral("Não foi possivel encontrar o tipo de impressão selecionado."), 4);

    c.Arquivos().setPathSalvar(ValorConf("conf_dir_arq_xml"));
    c.Certificados().setNumeroSerie(ValorConf("conf_cert_num_serie"));

    c.Geral().FormaEmissao = StrToTpEmis(ok, QString::number(m_formaEmissao + 1));
    if (!ok)
        MostrarMensagem(QStringLiteral("Não foi possivel encontrar a forma de emissão selecionada."), 4);
    // Saving to the XML folder matters later: GravarXMLBanco passes over a document whose file it
    // does not find there.
    c.Geral().Salvar = true;

    c.WebServices().Ambiente = StrToTpAmb(ok, QString::number(m_ambiente + 1));
    if (!ok)
        MostrarMensagem(QStringLiteral("Não foi possivel encontrar o tipo de Ambiente selecionado."), 4);
}

void TDMNFe::QConfAfterPost()
{
    // Runs at once when the row is posted, while the row's own changes stay cached until they are
    // applied.
    ExecutarComando(QStringLiteral("update conf set conf_email_text = :0 where confempparcod = :1"),
                    QVariantList{m_emailTexto, Sessao().Empresa});
}

// ---- checks and generating ------------------------------------------------------------------------------------

bool TDMNFe::ValidarNotas(TDataSet& Query, int TipoEmissao, const QString& Justificativa)
{
    // From here to the return, on whichever path, the dataset shows only the chosen rows; an empty
    // dataset below therefore means that nothing was chosen.
    TEscolhidas escolhidas(Query);
    if (Query.IsEmpty()) {
        Mensagem(QStringLiteral("\r\nSelecione a(s) NF(s)."), 4, 9);
        return false;
    }
    // The first invoice with an invalid registration for its state ends the check, so one message
    // names one invoice.
    for (Query.First(); !Query.Eof(); Query.Next()) {
        const QString uf = Query[u"ufsigla"].AsString();
        if (InscricaoEstadualInvalida(Query[u"inscricao"].AsString(), uf)) {
            Mensagem(QStringLiteral("A Nota : ") + Query[u"nfnum"].AsString() +
                         QStringLiteral(" possui inscrição estadual inválida para entrega no estado ") + uf +
                         QStringLiteral("."),
                     4, 1);
            return false;
        }
    }
    // An empty reason means the issuer's data is complete.
    if (const QString emitente = MotivoEmitenteIncompleto(Sessao().Empresa); !emitente.isEmpty()) {
        Mensagem(emitente, 4, 11);
        return false;
    }
    // The accepted indexes are 0 for normal, 3 for DPEC and 4 for FSDA, the same values that later
    // choose the key columns and the way of sending.
    if (TipoEmissao != 0 && TipoEmissao != 3 && TipoEmissao != 4) {
        Mensagem(QStringLiteral("Os tipos de Emissão disponíveis são: Normal, FSDA e DPEC"), 4, 2);
        return false;
    }
    // Only contingency needs a reason. The limit is inclusive: 15 characters pass and 14 are
    // refused.
    if (TipoEmissao > 0 && Justificativa.size() < 15) {
        Mensagem(QStringLiteral("No modo de contingênca é necessário colocar uma justificativa com mais de 15 "
                                "caracteres."),
                 4, 3);
        return false;
    }
    return true;
}

bool TDMNFe::GerarNFes(TDataSet& Query, int TipoEmissao, bool MostrarSQL, const QDateTime& DataHoraContingencia,
                       const QString& Justificativa)
{
    if (!ValidarNotas(Query, TipoEmissao, Justificativa))
        return false;
    // Checked before the question and the loading, so a missing folder stops the run before any
    // document is built.
    const QString pastaXml = ValorConf("conf_dir_arq_xml");
    if (pastaXml.isEmpty() || !QFileInfo(pastaXml).isDir()) {
        Mensagem(QStringLiteral("O diretório: ") + pastaXml + QStringLiteral(" não existe."), 8, 8);
        return false;
    }
    if (Mensagem(QStringLiteral("Tem certeza que deseja gerar a(s) NFe(s)?"), 16, 6) != 6)
        return false;
    // A failure to load is not caught here and reaches the caller, unlike in EnviarNFes, which
    // turns it into a progress line.
    CarregarNotas(Query, TipoEmissao, MostrarSQL, DataHoraContingencia, Justificativa);
    TNotasFiscais& notas = VUVuNFe1.NotasFiscais();
    // The order is fixed: the signature covers the generated XML, and validation looks at the
    // signed document.
    notas.GerarNFe();
    notas.Assinar();
    ReterNotasInvalidas();
    // Every document was held back, so there is no key to record.
    if (notas.Count() == 0)
        return false;
    GravarChaves(Query, TipoEmissao);
    Mensagem(QStringLiteral("\r\nNúmero de NFs geradas: ") + QString::number(notas.Count()), 8, 7);
    return true;
}

void TDMNFe::ReterNotasInvalidas()
{
    // One document the authority would refuse must not stop the rest of the day's selection (nor every later day's,
    // while it stays unauthorised): it is held with its reason, the others go on.
    m_retidas.clear();
    // Afterwards the list holds only documents that passed, and m_codigosNotas has lost the same
    // positions.
    TNotasFiscais& notas = VUVuNFe1.NotasFiscais();
    // The index advances only past a valid document. With A, B, C and B invalid, deleting index 1
    // moves C there, and the next pass validates C at index 1.
    for (int i = 0; i < notas.Count();) {
        try {
            notas[i].Validar();
            ++i;
            continue;
        } catch (const std::exception& e) {
            // The code is read before the deletion shifts the list; 0 stands for a document
            // without a known invoice code.
            const int nota = i < int(m_codigosNotas.size()) ? m_codigosNotas[size_t(i)] : 0;
            m_retidas.append({nota, QString::fromUtf8(e.what())});
        }
        notas.Delete(i);
        // Without this the codes after the removed document would be one place off, and keys or
        // protocols would be stored on the wrong invoice.
        if (i < int(m_codigosNotas.size()))
            m_codigosNotas.erase(m_codigosNotas.begin() + i);
    }
    if (m_retidas.isEmpty())
        return;
    QStringList motivos;
    for (const TNotaRetida& r : m_retidas)
        motivos << r.Motivo;
    const QString texto = QStringLiteral("NF-e retida(s), não gerada(s) nem enviada(s) até a correção:\r\n")
                          + motivos.join(QStringLiteral("\r\n"));
    // The same text goes out twice: as a progress line and as a warning message.
    Progresso(QStringLiteral("RETIDA: ") + texto);
    Mensagem(texto, 4, 10);
}

// The keys go to each invoice's nfe row (made when missing) first; the copies under the install folder and the XML
// in the database follow, each failure reported.
void TDMNFe::GravarChaves(TDataSet& Query, int TipoEmissao)
{
    // Each emission form has its own pair of columns, so a contingency key does not overwrite the
    // key of a normal emission.
    const QString colunas = TipoEmissao == 3   ? QStringLiteral("nfechave_dpec = :0, nfe_xml_id_dpec = :1")
                            : TipoEmissao == 4 ? QStringLiteral("nfechave_fsda = :0, nfe_xml_id_fsda = :1")
                                               : QStringLiteral("nfechave = :0, nfe_xml_id = :1");
    TNotasFiscais& notas = VUVuNFe1.NotasFiscais();
    for (int i = 0; i < notas.Count(); ++i) {
        const TNFe& n = notas[i].NFe;
        const int nfcod = i < int(m_codigosNotas.size()) ? m_codigosNotas[size_t(i)] : 0;
        // The update below changes nothing if the invoice has no nfe row.
        GarantirLinhaNFe(nfcod);
        // The Id is stored with its "NFe" prefix; the protocol and denial updates later search for
        // exactly that form.
        ExecutarComando(QStringLiteral("update nfe set ") + colunas + QStringLiteral(" where nfenfcod = :2"),
                        QVariantList{n.infNFe.Id, n.infNFe.Id, nfcod});
        // The selection shows the key in nfechave whatever the emission form, so the row can be
        // found by key during the same run.
        if (Query.Locate(QStringLiteral("nfcod"), nfcod))
            Editar(Query, {{"nfe_xml_id", n.infNFe.Id}, {"nfechave", n.infNFe.Id}});
    }
    CopiarXMLAutomatico();
    GravarXMLBanco();
}

void TDMNFe::CopiarXMLAutomatico()
{
    // Backslashes become slashes because the folder paths below are joined with "/".
    QString instalacao = ValorConf("confdirinst");
    instalacao.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (instalacao.isEmpty() || !QFileInfo(instalacao).isDir()) {
        MostrarMensagem(QStringLiteral("O diretório ") + instalacao + QStringLiteral(" não está acessível."), 4);
        return;
    }
    const QString automatico = instalacao + QStringLiteral("/XML_AUTOMATICO");
    // An empty result means the folder could neither be found nor made. Each level is checked in
    // turn, so the message names the one that failed.
    if (GarantirPasta(automatico).isEmpty()) {
        MostrarMensagem(QStringLiteral("O diretório '") + automatico + QStringLiteral("'  não pôde ser criado."), 4);
        return;
    }
    const QString empresa = automatico + QLatin1Char('/') + QString::number(Sessao().Empresa);
    if (GarantirPasta(empresa).isEmpty()) {
        MostrarMensagem(QStringLiteral("O diretório '") + empresa + QStringLiteral("'  não pôde ser criado."), 4);
        return;
    }
    TNotasFiscais& notas = VUVuNFe1.NotasFiscais();
    for (int i = 0; i < notas.Count(); ++i) {
        NotaFiscal& nota = notas[i];
        // The issue date, not today's, picks the folder: a note issued in March 2024 by company 1
        // goes under XML_AUTOMATICO/1/2024 in the folder named by NomeMes(3).
        const QDate emissao = nota.NFe.Ide.dEmi.date();
        const QString mes = GarantirPasta(empresa + QLatin1Char('/') + QString::number(emissao.year()) +
                                          QLatin1Char('/') + NomeMes(emissao.month()));
        QString erro;
        if (mes.isEmpty()) {
            erro = QStringLiteral("Não foi possível criar a pasta do mês ") + NomeMes(emissao.month()) +
                   QStringLiteral(" de ") + QString::number(emissao.year()) + QStringLiteral(".");
        } else {
            // The copy is the signed document exactly as the component saved it.
            const QString destino = mes + QLatin1Char('/') + nota.NFe.infNFe.Id + QStringLiteral("-nfe.xml");
            // Truncating lets a regenerated note replace its earlier copy. The flush is part of
            // the test because a full disk may only show when the buffer is written out.
            QFile arquivo(destino);
            if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                arquivo.write(nota.XMLAssinado().toUtf8()) < 0 || !arquivo.flush())
                erro = arquivo.errorString();
        }
        // A failed copy is reported and the loop moves on, so the remaining notes are still
        // copied.
        if (!erro.isEmpty())
            MostrarMensagem(QStringLiteral("Problema ao salvar arquivo nos diretórios automaticos! Contate o suporte "
                                           "técnico.\r\n") +
                                erro,
                            4);
    }
}

void TDMNFe::GravarXMLBanco()
{
    // Storing in the database is a company setting; any value other than "S" leaves this step out
    // silently.
    if (ValorConf("conf_grava_xml_bd") != QLatin1String("S"))
        return;
    const QString pastaXml = ValorConf("conf_dir_arq_xml");
    if (pastaXml.isEmpty() || !QFileInfo(pastaXml).isDir())
        return;
    TNotasFiscais& notas = VUVuNFe1.NotasFiscais();
    for (int i = 0; i < notas.Count(); ++i) {
        const int nfcod = i < int(m_codigosNotas.size()) ? m_codigosNotas[size_t(i)] : 0;
        NotaFiscal& nota = notas[i];
        // In the component's folder the file name is the key without "NFe", whereas the automatic
        // copies keep the prefix.
        const QString arquivo =
            QDir(pastaXml).filePath(RemoverPrefixoIdNFe(nota.NFe.infNFe.Id) + QStringLiteral("-nfe.xml"));
        // The file is only a condition: the text stored below comes from the document in memory.
        if (nfcod <= 0 || !QFileInfo::exists(arquivo))
            continue;
        // Each note has its own transaction, so a failure cancels that note alone and those
        // already confirmed stay stored.
        TControleTransacao::Iniciar(this);
        try {
            ExecutarComando(QStringLiteral("update nf set nfe_texto_xml = :0 where nfcod = :1"),
                            QVariantList{nota.XMLAssinado(), nfcod});
            TControleTransacao::Confirmar(this);
        } catch (const std::exception& e) {
            TControleTransacao::Cancelar(this);
            MostrarMensagem(QStringLiteral("Não foi possível gravar o XML da nota ") +
                                QString::number(nota.NFe.Ide.nNF) + QStringLiteral(" no banco de dados.\r\n") +
                                QString::fromUtf8(e.what()),
                            4);
        }
    }
}

// ---- sending ----------------------------------------------------------------------------------------------------

bool TDMNFe::EnviarNFes(TDataSet& Query, int TipoEmissao, bool MostrarSQL, const QDateTime& DataHoraContingencia,
                        const QString& Justificativa)
{
    try {
        // Loading failures end here as a progress line and false; nothing has been sent at that
        // point.
        CarregarNotas(Query, TipoEmissao, MostrarSQL, DataHoraContingencia, Justificativa);
    } catch (const std::exception& e) {
        Progresso(QStringLiteral("ERRO: ") + QString::fromUtf8(e.what()));
        return false;
    }
    return EnviarNotasCarregadas(Query, TipoEmissao);
}

// Expects the list and the invoice codes to be loaded already. Type 0 goes as normal batches and
// type 3 as contingency events; any other type is generated, signed and validated but not sent,
// and still counts as success.
bool TDMNFe::EnviarNotasCarregadas(TDataSet& Query, int TipoEmissao)
{
    TNotasFiscais& notas = VUVuNFe1.NotasFiscais();
    bool resultado = false;
    try {
        Query.First();
        Progresso(QStringLiteral("Gerando..."));
        notas.GerarNFe();
        Progresso(QStringLiteral("Assinando..."));
        notas.Assinar();
        Progresso(QStringLiteral("Validando..."));
        ReterNotasInvalidas();
        if (notas.Count() == 0)
            return false;
        Progresso(QStringLiteral("Enviando..."));
        if (TipoEmissao == 0)
            resultado = EnviarEmLotes(Query, kNotasPorLote, &TDMNFe::EnviarNormal);
        else if (TipoEmissao == 3)
            resultado = EnviarEmLotes(Query, kEventosPorLote, &TDMNFe::EnviarEPEC);
        else
            return true;
    } catch (const std::exception& e) {
        // Reported, never silent: the documents generated and the rows already recorded stay.
        Progresso(QStringLiteral("ERRO: ") + QString::fromUtf8(e.what()));
        if (m_observador)
            m_observador->NotaAtual(QString());
        return false;
    }
    // A failed batch ends without "Finalizado"; its reasons were reported while it was being sent.
    if (!resultado)
        return false;
    Progresso(QStringLiteral("Finalizado"));
    if (m_observador)
        m_observador->NotaAtual(QString());
    return true;
}

// Enviar works on whatever the list currently holds and uses indexes from 0, so each lot is
// presented to it as if it were the complete list.
bool TDMNFe::EnviarEmLotes(TDataSet& Query, int Tamanho, bool (TDMNFe::*Enviar)(TDataSet&))
{
    TNotasFiscais& notas = VUVuNFe1.NotasFiscais();
    const int total = notas.Count();
    if (total <= Tamanho)
        return (this->*Enviar)(Query);

    // The list holds one lot at a time, with the invoice codes of that lot; every document and code comes back in
    // its place however the sending ends.
    std::vector<std::unique_ptr<NotaFiscal>> todas = notas.Retirar();
    const std::vector<int> codigos = m_codigosNotas;
    int inicio = 0;
    // Puts each document back at the lot's start plus its index. Retirar empties the list, so
    // calling this again for the same lot moves nothing.
    const auto devolverLote = [&] {
        std::vector<std::unique_ptr<NotaFiscal>> lote = notas.Retirar();
        for (size_t k = 0; k < lote.size(); ++k)
            todas[size_t(inicio) + k] = std::move(lote[k]);
    };
    // If a lot throws, the guard still puts its documents back and restores the full list and
    // codes.
    const auto restaurar = qScopeGuard([&] {
        devolverLote();
        notas.Devolver(std::move(todas));
        m_codigosNotas = codigos;
    });
    // Rounds up: 120 notes in lots of 50 give (120 + 49) / 50 = 3, covering 0 to 49, 50 to 99 and
    // 100 to 119.
    const int lotes = (total + Tamanho - 1) / Tamanho;
    bool resultado = true;
    for (int n = 0; n < lotes; ++n) {
        inicio = n * Tamanho;
        const int fim = std::min(total, inicio + Tamanho);
        std::vector<std::unique_ptr<NotaFiscal>> lote;
        for (int i = inicio; i < fim; ++i)
            lote.push_back(std::move(todas[size_t(i)]));
        notas.Devolver(std::move(lote));
        // The codes are cut to the lot's range so that index i means the same document in both
        // lists. The bounds are clamped in case there are fewer codes than documents.
        m_codigosNotas.assign(codigos.begin() + std::min<qsizetype>(inicio, qsizetype(codigos.size())),
                              codigos.begin() + std::min<qsizetype>(fim, qsizetype(codigos.size())));
        Progresso(QStringLiteral("Lote %1 de %2 (%3 notas)").arg(n + 1).arg(lotes).arg(fim - inicio));
        // The call stands before the &&, so later lots are sent even after one has failed, and a
        // single failure makes the final result false.
        resultado = (this->*Enviar)(Query) && resultado;
        // Must happen before inicio changes, as the documents return to positions counted from it.
        devolverLote();
    }
    return resultado;
}

bool TDMNFe::EnviarNormal(TDataSet& Query)
{
    TWebServices& ws = VUVuNFe1.WebServices();
    TNotasFiscais& notas = VUVuNFe1.NotasFiscais();
    const auto mensagem = [](const std::exception& e) { return QString::fromUtf8(e.what()); };

    try {
        // The service status is only informative: a failure is reported and the batch is sent all
        // the same. Throwing inside the request turns a refused status into the same path as a
        // connection error.
        Requisitar([&] {
            if (!ws.StatusServico.Executar())
                throw EVUVuException(ws.StatusServico.Msg);
        });
    } catch (const std::exception& e) {
        Progresso(QStringLiteral("STATUS: ") + mensagem(e));
    }
    bool enviado = false;
    ws.Enviar.Lote = QStringLiteral("0");
    // Asynchronous sending answers with a receipt, which the Retorno query below needs to fetch
    // the results.
    ws.Enviar.Sincrono = false;
    try {
        Requisitar([&] { enviado = ws.Enviar.Executar(); });
        if (!enviado)
            Progresso(QStringLiteral("ENVIAR:") + ws.Enviar.Msg);
    } catch (const std::exception& e) {
        Progresso(QStringLiteral("ENVIAR:") + mensagem(e));
    }
    ws.Retorno.Recibo = ws.Enviar.GetRecibo();
    Informar(ws.Enviar.RetWS);
    if (enviado) {
        try {
            bool ok = false;
            Requisitar([&] { ok = ws.Retorno.Executar(); });
            // Status 104 means the batch was processed, so it is no error even when Executar
            // returns false; each document then carries its own answer.
            if (!ok && ws.Retorno.cStat != 104) {
                Progresso(QStringLiteral("RETORNO:") + ws.Retorno.Msg);
                Informar(QStringLiteral("RETORNO:") + ws.Retorno.Msg);
            }
        } catch (const std::exception& e) {
            Progresso(QStringLiteral("RETORNO:") + mensagem(e));
            Informar(QStringLiteral("RETORNO:") + mensagem(e));
        }
    }
    if (notas.Count() == 0)
        return false;

    Progresso(QStringLiteral("Obtendo retorno ..."));
    const TProtDFeCollection& protocolos = ws.Retorno.NFeRetorno.ProtDFe;
    for (int i = 0; i < notas.Count(); ++i) {
        NotaFiscal& nota = notas[i];
        const QString chave = nota.NumID();
        if (m_observador)
            m_observador->NotaAtual(QString::number(nota.NFe.Ide.nNF));
        Progresso(QStringLiteral("Verificando confirmação da nota... "));
        const TProtDFeCollectionItem* protocolo = nullptr;
        // Protocols count only when this sending went through and its batch was processed. They
        // are matched by key, so the order of the answers does not matter.
        if (enviado && ws.Retorno.cStat == 104)
            for (const TProtDFeCollectionItem& p : protocolos)
                if (p.chDFe == chave)
                    protocolo = &p;
        // Declared outside the block below because protocolo may point to it until the end of this
        // pass.
        TProtDFeCollectionItem recuperado;
        if (!protocolo) {
            // No answer for this document (lost, or the batch never came back): the authority is asked by its key,
            // so a note it did process is recorded instead of sent again.
            Progresso(QStringLiteral("consultando nota... "));
            try {
                Requisitar([&] {
                    ws.Consulta.SetNFeChave(chave);
                    ws.Consulta.Executar();
                });
                // Both a protocol number and the same key are required; any other answer leaves
                // the note unconfirmed.
                if (!ws.Consulta.protNFe.nProt.isEmpty() && ws.Consulta.protNFe.chDFe == chave) {
                    recuperado = ws.Consulta.protNFe;
                    protocolo = &recuperado;
                }
            } catch (const std::exception& e) {
                Progresso(QStringLiteral("CONSULTA:") + mensagem(e));
            }
        }
        // The reason shown is the note's own message when it has one, otherwise that of the batch
        // result, or of the sending if the batch did not go out.
        if (!protocolo) {
            if (m_observador)
                m_observador->ResultadoNota(QString::number(nota.NFe.Ide.nNF), chave, nota.CStat(),
                                            !nota.Msg().isEmpty() ? nota.Msg()
                                            : enviado             ? ws.Retorno.Msg
                                                                  : ws.Enviar.Msg,
                                            QStringLiteral("não confirmada"));
            continue;
        }
        ProcessarProtocolo(Query, i, *protocolo, ws.Enviar.GetRecibo());
    }
    Informar(ws.Retorno.NFeRetorno.xMotivo);
    // True means the round was completed, not that every note was authorised; each note's outcome
    // went to the observer.
    return true;
}

// Sorts a protocol into denied, unconfirmed or confirmed. A denial is stored, an unconfirmed
// answer is only reported, and a confirmation is stored and printed.
void TDMNFe::ProcessarProtocolo(TDataSet& Query, int Indice, const dfe::TProtDFeCollectionItem& Protocolo,
                                const QString& Recibo)
{
    NotaFiscal& nota = VUVuNFe1.NotasFiscais()[Indice];
    const QString numero = QString::number(nota.NFe.Ide.nNF);
    if (Denegacao(Protocolo.cStat)) {
        if (m_observador)
            m_observador->ResultadoNota(numero, Protocolo.chDFe, Protocolo.cStat, Protocolo.xMotivo,
                                        QStringLiteral("denegada"));
        GravarDenegacao(Query, Protocolo);
        return;
    }
    if (!TVUVuNFe::CstatConfirmada(Protocolo.cStat)) {
        if (m_observador)
            m_observador->ResultadoNota(numero, Protocolo.chDFe, Protocolo.cStat, Protocolo.xMotivo,
                                        QStringLiteral("não confirmada"));
        return;
    }
    if (m_observador)
        m_observador->ResultadoNota(numero, Protocolo.chDFe, Protocolo.cStat, Protocolo.xMotivo,
                                    QStringLiteral("confirmada"));
    // A protocol recovered by consultation may not yet be attached to the document, so it is
    // applied before the DANFE is printed.
    if (!nota.Confirmada())
        AplicarProtocolo(VUVuNFe1, nota, Protocolo, QStringLiteral("4.00"));
    // Stored before printing, so a printer failure cannot lose an authorisation already received.
    GravarAutorizacao(Query, Protocolo, Recibo);
    ImprimirNota(Query, Indice, Protocolo.chDFe);
}

void TDMNFe::GravarAutorizacao(TDataSet& Query, const dfe::TProtDFeCollectionItem& Protocolo, const QString& Recibo)
{
    Progresso(QStringLiteral("Gravando protocolo de envio... "));
    // Without a protocol number neither the selection nor the database is changed.
    if (Protocolo.nProt.isEmpty())
        return;
    // Rebuilds the stored form of the key, as the protocol carries it without the prefix.
    const QString id = QStringLiteral("NFe") + Protocolo.chDFe;
    // The selection's row may be missing without harm: the update below finds the invoice by key
    // itself. The row shows the day only, while the database gets date and time.
    if (Query.Locate(QStringLiteral("nfechave"), id))
        Editar(Query, {{"nfe_infprot_dhrecbto", Data(Protocolo.dhRecbto)},
                       {"nfe_infprot_nprot", Protocolo.nProt},
                       {"nfe_infprot_msg", Protocolo.xMotivo}});
    ExecutarComando(QStringLiteral("update nfe set nfe_infprot_dhrecbto = :0, nfe_infprot_nprot = :1, "
                                   "nfe_infprot_msg = :2, nfe_infprot_recibo = :3, nfe_infprot_id = :4, "
                                   "nfe_infprot_tpamb = :5, nfe_infprot_veraplic = :6, nfe_infprot_digval = :7, "
                                   "nfe_infprot_cstat = :8 where nfechave = :9"),
                    QVariantList{DataHoraBanco(Protocolo.dhRecbto), Protocolo.nProt, Protocolo.xMotivo, Recibo,
                                 Protocolo.Id, TpAmbToStr(Protocolo.tpAmb), Protocolo.verAplic, Protocolo.digVal,
                                 QString::number(Protocolo.cStat), id});
}

void TDMNFe::GravarDenegacao(TDataSet& Query, const dfe::TProtDFeCollectionItem& Protocolo)
{
    Progresso(QStringLiteral("Gravando protocolo de denegação... "));
    // Denials have their own columns, so the authorisation columns of the row stay as they were.
    const QString id = QStringLiteral("NFe") + Protocolo.chDFe;
    if (Query.Locate(QStringLiteral("nfechave"), id))
        Editar(Query, {{"nfe_infdeneg_dhrecbto", Data(Protocolo.dhRecbto)},
                       {"nfe_infdeneg_nprot", Protocolo.nProt},
                       {"nfe_infdeneg_msg", Protocolo.xMotivo}});
    ExecutarComando(QStringLiteral("update nfe set nfe_infdeneg_dhrecbto = :0, nfe_infdeneg_nprot = :1, "
                                   "nfe_infdeneg_msg = :2 where nfechave = :3"),
                    QVariantList{DataHoraBanco(Protocolo.dhRecbto), Protocolo.nProt, Protocolo.xMotivo, id});
}

int TDMNFe::Copias() const
{
    bool ok = false;
    const int n = m_numCopias.trimmed().toInt(&ok);
    // Blank or non-numeric text means one copy. A configured "0" is respected: nothing is printed,
    // but the PDF step still runs.
    return ok ? n : 1;
}

void TDMNFe::ImprimirNota(TDataSet& Query, int Indice, const QString& Chave)
{
    NotaFiscal& nota = VUVuNFe1.NotasFiscais()[Indice];
    const QString fantasia = nota.NFe.Emit.xFant;
    Progresso(QStringLiteral("Imprimindo nota: ") + fantasia);
    for (int i = 0; i < Copias(); ++i)
        nota.Imprimir();
    Progresso(QStringLiteral("Salvando PDF da nota: ") + fantasia);
    // Comes before the printed mark, so an exception in printing or in the PDF leaves the invoice
    // unmarked.
    nota.ImprimirPDF();
    Progresso(QStringLiteral("Definindo nota como impressa..."));
    if (Query.Locate(QStringLiteral("nfechave"), QStringLiteral("NFe") + Chave)) {
        Query.Edit();
        Query.Post();
    }
    const int nfcod = Indice < int(m_codigosNotas.size()) ? m_codigosNotas[size_t(Indice)] : 0;
    MarcarNotaImpressa(nfcod);
}

// The contingency registration of each document (the EPEC event of the 4.00 layout, at the national authority);
// the registration's answer is read from each event's own result.
bool TDMNFe::EnviarEPEC(TDataSet& Query)
{
    (void)Query;
    TNotasFiscais& notas = VUVuNFe1.NotasFiscais();
    TEventoNFe& eventos = VUVuNFe1.EventoNFe();
    // Events of an earlier lot are removed, so that event i belongs to note i when the answers are
    // read.
    eventos.Evento.Clear();
    for (int i = 0; i < notas.Count(); ++i) {
        const TNFe& n = notas[i].NFe;
        TInfEvento& e = eventos.Evento.New()->InfEvento;
        e.chNFe = notas[i].NumID();
        e.CNPJ = n.Emit.CNPJCPF;
        e.setcOrgao(91);
        e.tpEvento = dfe::teEPECNFe;
        e.nSeqEvento = 1;
        TDetEvento& d = e.detEvento;
        d.cOrgaoAutor = n.Ide.cUF;
        // The event's field for the application version takes at most 20 characters.
        d.verAplic = n.Ide.verProc.left(20);
        d.dhEmi = n.Ide.dEmi;
        d.tpNF = n.Ide.tpNF;
        // State registrations are sent as digits only, without dots or dashes.
        d.IE = dfe::SomenteDigitos(n.Emit.IE);
        d.dest.UF = n.Dest.EnderDest.UF;
        d.dest.CNPJCPF = n.Dest.CNPJCPF;
        d.dest.IE = dfe::SomenteDigitos(n.Dest.IE);
        d.vNF = n.Total.ICMSTot.vNF;
        d.vICMS = n.Total.ICMSTot.vICMS;
        d.vST = n.Total.ICMSTot.vST;
    }
    if (notas.Count() == 0)
        return false;
    TNFeEnvEvento& envio = VUVuNFe1.WebServices().EnvEvento;
    try {
        // A failed request is reported and the loop below still runs: the events, made anew above,
        // then hold no registration and each note is reported as unconfirmed.
        Requisitar([&] { VUVuNFe1.EnviarEvento(1); });
    } catch (const std::exception& e) {
        Progresso(QStringLiteral("ENVIAR:") + QString::fromUtf8(e.what()));
    }

    Progresso(QStringLiteral("Obtendo retorno DPEC..."));
    const QString pastaPdf = ValorConf("conf_dir_arq_pdf");
    for (int i = 0; i < notas.Count(); ++i) {
        NotaFiscal& nota = notas[i];
        const QString chave = nota.NumID();
        if (m_observador)
            m_observador->NotaAtual(QString::number(nota.NFe.Ide.nNF));
        Progresso(QStringLiteral("consultando nota... "));
        const TRetInfEvento& r = eventos.Evento[i].RetInfEvento;
        // A registration needs one of the two accepted statuses and also a protocol number.
        const bool registrado = (r.cStat == 135 || r.cStat == 136) && !r.nProt.isEmpty();
        if (!registrado) {
            if (m_observador)
                m_observador->ResultadoDPEC(QString::number(nota.NFe.Ide.nNF), nota.NFe.infNFe.Id, r.xMotivo,
                                            QStringLiteral("não confirmada no DPEC"));
            continue;
        }
        if (m_observador)
            m_observador->ResultadoDPEC(QString::number(nota.NFe.Ide.nNF), nota.NFe.infNFe.Id, r.xMotivo,
                                        QStringLiteral("confirmada no DPEC"));
        Progresso(QStringLiteral("Gravando protocolo de envio... "));
        const int nfcod = i < int(m_codigosNotas.size()) ? m_codigosNotas[size_t(i)] : 0;
        // The registration and its event XML are stored before any printing, by invoice code and
        // not by key.
        ExecutarComando(QStringLiteral("update nfe set nfe_dpec_veraplic = :0, nfe_dpec_xmotivo = :1, "
                                       "nfe_dpec_nregdpec = :2, nfe_dpec_xml_procdpec = :3 where nfenfcod = :4"),
                        QVariantList{r.verAplic, r.xMotivo, r.nProt, r.XML, nfcod});
        Progresso(QStringLiteral("Imprimindo nota DPEC: ") + chave);
        for (int c = 0; c < Copias(); ++c)
            nota.Imprimir();
        // The PDF is optional: by now the note is registered, stored and printed, so without a
        // folder only the file is left out.
        if (pastaPdf.isEmpty() || !QFileInfo(pastaPdf).isDir()) {
            Informar(QStringLiteral("O diretório de arquivos PDF não está configurado."));
            Informar(QStringLiteral("Se o diretório de arquivos PDF for escolhido o sistema salvará automaticamente o "
                                    "DANFE em *.pdf ."));
            continue;
        }
        Progresso(QStringLiteral("Salvando PDF da nota: ") + chave);
        nota.ImprimirPDF();
    }
    Informar(envio.xMotivo);
    return true;
}

// ---- consulting -------------------------------------------------------------------------------------------------

bool TDMNFe::ConsultarNFes(TDataSet& Query)
{
    TWebServices& ws = VUVuNFe1.WebServices();
    // Walks the rows the dataset currently shows and applies no choice filter of its own; a caller
    // wanting only chosen rows must filter first.
    for (Query.First(); !Query.Eof(); Query.Next()) {
        QString status = QStringLiteral("não confirmada");
        QString statusTexto, protocolo, data, resposta;
        const QString nfechave = Query[u"nfechave"].AsString().trimmed();
        // The authority is asked with the bare digits, so the "NFe" prefix is dropped. A row left
        // without digits is reported and not consulted.
        const QString chave = ExtrairDigitos(nfechave);
        if (chave.isEmpty()) {
            statusTexto = QStringLiteral("CHAVE INVÁLIDA / SEM XML");
        } else {
            try {
                Requisitar([&] {
                    ws.Consulta.SetNFeChave(chave);
                    ws.Consulta.Executar();
                });
                TNFeConsulta& c = ws.Consulta;
                resposta = c.RetWS;
                statusTexto = QString::number(c.cStat) + QStringLiteral(" - ") + c.xMotivo;
                protocolo = c.Protocolo;
                data = Data(c.DhRecbto);
                if (Denegacao(c.cStat)) {
                    status = QStringLiteral("denegada");
                    // A denial already recorded is kept; only the first one found is written.
                    if (Query[u"nfe_infdeneg_nprot"].AsString().trimmed().isEmpty()) {
                        Editar(Query, {{"nfe_infdeneg_dhrecbto", data},
                                       {"nfe_infdeneg_nprot", c.Protocolo},
                                       {"nfe_infdeneg_msg", QStringLiteral("Nota Denegada: ") + c.xMotivo}});
                        ExecutarComando(QStringLiteral("update nfe set nfe_infdeneg_dhrecbto = :0, "
                                                       "nfe_infdeneg_nprot = :1, nfe_infdeneg_msg = :2 "
                                                       "where nfenfcod = :3"),
                                        QVariantList{data, c.Protocolo, c.xMotivo, Query[u"nfcod"].AsInteger()});
                    }
                } else {
                    // This is the authorisation inside the answer, separate from the note's
                    // current status. It is stored again on each consultation, replacing the
                    // earlier values.
                    if (!c.protNFe.nProt.isEmpty() && TVUVuNFe::CstatConfirmada(c.protNFe.cStat)) {
                        Editar(Query, {{"nfe_infprot_dhrecbto",
                                        c.protNFe.dhRecbto.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))},
                                       {"nfe_infprot_nprot", c.protNFe.nProt},
                                       {"nfe_infprot_msg", c.protNFe.xMotivo}});
                        GravarProtocoloNFe(Query[u"nfcod"].AsInteger(), c.protNFe);
                        status = QStringLiteral("confirmada");
                    }
                    // Tested after the authorisation, so a note first authorised and then
                    // cancelled has both recorded and ends as "cancelada".
                    if (TVUVuNFe::CstatCancelada(c.cStat) && !c.Protocolo.isEmpty()) {
                        if (Query[u"nfe_infCanc_nprot"].AsString().trimmed().isEmpty()) {
                            Editar(Query, {{"nfe_infCanc_dhrecbto", data},
                                           {"nfe_infCanc_nprot", c.Protocolo},
                                           {"nfe_infCanc_msg", c.xMotivo}});
                            ExecutarComando(QStringLiteral("update nfe set nfe_infcanc_dhrecbto = :0, "
                                                           "nfe_infcanc_nprot = :1, nfe_infcanc_msg = :2 "
                                                           "where nfenfcod = :3"),
                                            QVariantList{data, c.Protocolo, c.xMotivo,
                                                         Query[u"nfcod"].AsInteger()});
                        }
                        status = QStringLiteral("cancelada");
                    }
                }
            } catch (const std::exception& e) {
                // An error becomes this row's status text and the walk goes on with the next
                // invoice.
                statusTexto = QString::fromUtf8(e.what());
            }
        }
        // Reached on every path, so each row gets exactly one result, including rows without a key
        // and rows whose request failed.
        if (m_observador)
            m_observador->ResultadoConsulta(Query[u"nfnum"].AsString(), chave, resposta, data, protocolo, statusTexto,
                                            status);
    }
    return true;
}

} // namespace tavoren
