/*
 * Turns the component's print requests into calls on the layout base forms, for notes, events and
 * a disablement. Each request collects its documents, either the note passed in or those held by
 * the associated NF-e component, picks a factory for the layout and hands both over together with
 * this object, from which the form reads its settings. File requests also build a name and record
 * it in m_arquivoPDF once the file is written; stream requests check and empty the destination
 * first.
 */
#include "NFeDANFeRL.h"

#include "DANFeEventoRLRetrato.h"
#include "DANFeRLPaisagem.h"
#include "DANFeRLRetrato.h"
#include "DANFeRLSimplificado.h"
#include "NFeDAInutRLRetrato.h"
#include "dfe/DFeAuxiliar.h"
#include "nfe/model/NFeException.h"

#include <QBuffer>
#include <QFileDevice>
#include <QFileInfo>

#include <algorithm>

namespace tavoren::nfe {

namespace {

// A buffer or a file is emptied before a PDF is written into it.
void Esvaziar(QIODevice& stream)
{
    // Clearing the byte array does not move the buffer's position, hence the seek to the start.
    // Devices of other kinds, a socket for instance, are left as they are.
    if (auto* buffer = qobject_cast<QBuffer*>(&stream)) {
        buffer->buffer().clear();
        buffer->seek(0);
    } else if (auto* arquivo = qobject_cast<QFileDevice*>(&stream)) {
        arquivo->resize(0);
        arquivo->seek(0);
    }
}

QIODevice& StreamObrigatorio(QIODevice* stream)
{
    if (!stream)
        throw EVUVuNFeException(QStringLiteral("AStream precisa estar definido"));
    return *stream;
}

TfrlDANFeEventoRL::TFabrica FabricaEvento()
{
    return [] { return std::unique_ptr<TfrlDANFeEventoRL>(std::make_unique<TfrlDANFeEventoRLRetrato>()); };
}

TfrmNFeDAInutRL::TFabrica FabricaInutilizacao()
{
    return [] { return std::unique_ptr<TfrmNFeDAInutRL>(std::make_unique<TfrmNFeDAInutRLRetrato>()); };
}

} // namespace

QString TFonte::NomeFace() const
{
    switch (Nome) {
    case nfCourierNew:
        return QStringLiteral("Courier New");
    case nfArial:
        return QStringLiteral("Arial");
    case nfTimesNewRoman:
        break;
    }
    return QStringLiteral("Times New Roman");
}

TVUVuNFeDANFeRL::TVUVuNFeDANFeRL(QObject* parent) : TVUVuNFeDANFEClass(parent) {}

// The portrait layout excludes the EAN, so the layout type must be set before this flag: asking
// for it while the type is portrait leaves it off.
void TVUVuNFeDANFeRL::setExibeEAN(bool v)
{
    m_exibeEAN = v && TipoDANFE() != tiRetrato;
}

// Switching to portrait drops the EAN flag for good; switching back to another type does not
// restore it.
void TVUVuNFeDANFeRL::setTipoDANFE(TdfeTipoImpressao v)
{
    TVUVuNFeDANFEClass::setTipoDANFE(v);
    if (v == tiRetrato)
        m_exibeEAN = false;
}

// The factory captures nothing, so it keeps giving the layout chosen at this call even if the type
// changes afterwards. Types without a case of their own get the portrait layout.
TfrlDANFeRL::TFabrica TVUVuNFeDANFeRL::Fabrica() const
{
    switch (TipoDANFE()) {
    case tiPaisagem:
        return [] { return std::unique_ptr<TfrlDANFeRL>(std::make_unique<TfrlDANFeRLPaisagem>()); };
    case tiSimplificado:
        return [] { return std::unique_ptr<TfrlDANFeRL>(std::make_unique<TfrlDANFeRLSimplificado>()); };
    default:
        return [] { return std::unique_ptr<TfrlDANFeRL>(std::make_unique<TfrlDANFeRLRetrato>()); };
    }
}

// A given note wins over the component's list. Without a note or a component the list is empty and
// no error is raised here. The pointers refer to the component's own notes, which must outlive the
// print.
QList<TNFe*> TVUVuNFeDANFeRL::Notas(TNFe* nfe) const
{
    if (nfe)
        return {nfe};
    QList<TNFe*> notas;
    if (TComponenteNFeDANFe* c = ComponenteNFe())
        for (int i = 0; i < c->NotasFiscaisCount(); ++i)
            notas << &c->NotaFiscalNFe(i);
    return notas;
}

void TVUVuNFeDANFeRL::ImprimirDANFE(TNFe* nfe)
{
    TfrlDANFeRL::ImprimirNotas(Fabrica(), *this, Notas(nfe));
}

QString TVUVuNFeDANFeRL::NomeArquivoPDF(const TNFe& nfe, bool variasNotas)
{
    return NomeArquivo(SomenteDigitos(nfe.infNFe.Id), QStringLiteral("-nfe.pdf"), variasNotas);
}

// Without a document name the result is folder, digits and suffix, which already differs per
// document. With one, a missing extension becomes ".pdf" and a folder inside the name replaces
// PathPDF. For example "lote/notas" with several documents and digits 123 gives
// "lote/notas-123.pdf".
QString TVUVuNFeDANFeRL::NomeArquivo(const QString& digitos, const QString& sufixo, bool varios)
{
    QString pasta = PathPDF();
    if (!pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    const QString nomeDocumento = NomeDocumento().trimmed();
    if (nomeDocumento.isEmpty())
        return pasta + digitos + sufixo;
    QFileInfo info(nomeDocumento);
    QString nome = info.fileName();
    if (info.suffix().isEmpty())
        nome += QStringLiteral(".pdf");
    if (nomeDocumento.contains(QLatin1Char('/')))
        pasta = info.path() + QLatin1Char('/');
    if (varios) {
        // One file per document: its digits go before the extension.
        const QFileInfo n(nome);
        // completeBaseName keeps inner dots, so "notas.v2.pdf" becomes "notas.v2-123.pdf".
        nome = n.completeBaseName() + QLatin1Char('-') + digitos + QLatin1Char('.') + n.suffix();
    }
    return pasta + nome;
}

void TVUVuNFeDANFeRL::ImprimirDANFEPDF(TNFe* nfe)
{
    m_arquivoPDF.clear();
    const TfrlDANFeRL::TFabrica fabrica = Fabrica();
    if (nfe) {
        const QString arquivo = NomeArquivoPDF(*nfe, false);
        TfrlDANFeRL::SalvarPDFNota(fabrica, *this, *nfe, arquivo);
        m_arquivoPDF = arquivo;
        return;
    }
    TComponenteNFeDANFe* c = ComponenteNFe();
    if (!c)
        return;
    // The destructor puts the current index back to 0 on every way out of the loop, including an
    // exception from a note's PDF.
    struct Indice {
        int& i;
        ~Indice() { i = 0; }
    } volta{IndiceDocumentoAtual};
    const int n = c->NotasFiscaisCount();
    QStringList arquivos;
    for (int i = 0; i < n; ++i) {
        IndiceDocumentoAtual = i;
        TNFe& nota = c->NotaFiscalNFe(i);
        const QString arquivo = NomeArquivoPDF(nota, n > 1);
        TfrlDANFeRL::SalvarPDFNota(fabrica, *this, nota, arquivo);
        arquivos << arquivo;
        // Updated after each file, so when a later note fails the list still names the files
        // already written.
        m_arquivoPDF = arquivos.join(QStringLiteral("\r\n"));
    }
}

void TVUVuNFeDANFeRL::ImprimirDANFEPDF(QIODevice* stream, TNFe* nfe)
{
    QIODevice& destino = StreamObrigatorio(stream);
    Esvaziar(destino);
    TfrlDANFeRL::SalvarPDFNota(Fabrica(), *this, Notas(nfe), destino);
}

// ---- events and disablement ---------------------------------------------------------------------------------

TComponenteNFeDANFe& TVUVuNFeDANFeRL::Componente() const
{
    TComponenteNFeDANFe* c = ComponenteNFe();
    if (!c)
        throw EVUVuNFeException(QStringLiteral("Componente NFe não associado ao DANFE"));
    return *c;
}

// Throws when there is no component or no event, so callers get at least one entry. With a note
// given, each event is paired with it and no keys are compared; otherwise the note is looked up.
QList<TfrlDANFeEventoRL::TEventoComNota> TVUVuNFeDANFeRL::EventosComNotas(TNFe* nfe) const
{
    TComponenteNFeDANFe& c = Componente();
    TInfEventoCollection& eventos = c.EventoNFe().Evento;
    if (eventos.Count() == 0)
        throw EVUVuNFeException(QStringLiteral("Nenhum evento para imprimir"));
    QList<TfrlDANFeEventoRL::TEventoComNota> r;
    for (int i = 0; i < eventos.Count(); ++i) {
        TInfEventoCollectionItem& e = eventos[i];
        TNFe* nota = nfe;
        if (!nfe) {
            // Both sides are reduced to digits because a note's Id carries a text prefix before
            // its key. The first match ends the search; without one the event stays without a
            // note.
            const QString chave = SomenteDigitos(e.InfEvento.chNFe);
            for (int j = 0; j < c.NotasFiscaisCount() && !nota; ++j)
                if (SomenteDigitos(c.NotaFiscalNFe(j).infNFe.Id) == chave)
                    nota = &c.NotaFiscalNFe(j);
        }
        r.append({&e, nota});
    }
    return r;
}

// Without an Id the digits are put together from event code, access key and sequence number in two
// places. A sequence of 0 counts as 1, so both give "01", while 12 gives "12".
QString TVUVuNFeDANFeRL::DigitosEvento(const TInfEvento& evento)
{
    const QString id = SomenteDigitos(evento.Id);
    if (!id.isEmpty())
        return id;
    return evento.CodigoEvento() + SomenteDigitos(evento.chNFe) +
           QStringLiteral("%1").arg(qMax(1, evento.nSeqEvento), 2, 10, QLatin1Char('0'));
}

QString TVUVuNFeDANFeRL::DigitosInutilizacao(const TinutNFe& inutilizacao)
{
    const QString id = SomenteDigitos(inutilizacao.ID);
    if (!id.isEmpty())
        return id;
    // The answer's fields make the Id the request was sent with (the same digits its XML files carry).
    const TRetInutNFe& r = inutilizacao.RetInutNFe;
    QString composto;
    // Called only for the Id it leaves in composto; the request text itself is not used.
    TNFeInutilizacao::GerarInutNFe(r.tpAmb, r.cUF, r.ano, r.CNPJ, r.modelo, r.serie, r.nNFIni, r.nNFFin, r.xJust,
                                   inutilizacao.versao, composto);
    return SomenteDigitos(composto);
}

void TVUVuNFeDANFeRL::ImprimirEVENTO(TNFe* nfe)
{
    // Each event is a print job of its own, unlike the notes, which go out as one.
    for (const TfrlDANFeEventoRL::TEventoComNota& e : EventosComNotas(nfe))
        TfrlDANFeEventoRL::ImprimirEvento(FabricaEvento(), *this, *e.evento, e.nota);
}

void TVUVuNFeDANFeRL::ImprimirEVENTOPDF(TNFe* nfe)
{
    m_arquivoPDF.clear();
    const QList<TfrlDANFeEventoRL::TEventoComNota> eventos = EventosComNotas(nfe);
    QStringList arquivos;
    for (const TfrlDANFeEventoRL::TEventoComNota& e : eventos) {
        const QString arquivo = NomeArquivo(DigitosEvento(e.evento->InfEvento), QStringLiteral("-procEventoNFe.pdf"),
                                            eventos.size() > 1);
        TfrlDANFeEventoRL::SalvarPDFEvento(FabricaEvento(), *this, *e.evento, e.nota, arquivo);
        arquivos << arquivo;
        m_arquivoPDF = arquivos.join(QStringLiteral("\r\n"));
    }
}

void TVUVuNFeDANFeRL::ImprimirEVENTOPDF(QIODevice* stream, TNFe* nfe)
{
    QIODevice& destino = StreamObrigatorio(stream);
    // The events are gathered and narrowed before the stream is emptied, so a request that fails
    // for lack of an event leaves the destination's content intact.
    QList<TfrlDANFeEventoRL::TEventoComNota> eventos = EventosComNotas(nfe);
    if (nfe) {
        // The note's own event only: another note's event is no print of this one.
        const QString chave = SomenteDigitos(nfe->infNFe.Id);
        const auto daNota = std::find_if(eventos.cbegin(), eventos.cend(), [&chave](const auto& e) {
            return SomenteDigitos(e.evento->InfEvento.chNFe) == chave;
        });
        if (daNota == eventos.cend())
            throw EVUVuNFeException(QStringLiteral("Nenhum evento da NF-e ") + chave + QStringLiteral(" para imprimir"));
        // The braces copy the found entry into a new list before the old one, which the iterator
        // points into, is replaced.
        eventos = {*daNota};
    } else if (Componente().NotasFiscaisCount() == 0) {
        // With no notes loaded and none given, only the first event is written; with notes loaded,
        // all events go into the one PDF.
        eventos = {eventos.front()};
    }
    Esvaziar(destino);
    TfrlDANFeEventoRL::SalvarPDFEvento(FabricaEvento(), *this, eventos, destino);
}

void TVUVuNFeDANFeRL::ImprimirINUTILIZACAO(TNFe* nfe)
{
    TfrmNFeDAInutRL::ImprimirInutilizacao(FabricaInutilizacao(), *this, Componente().InutNFe(), nfe);
}

void TVUVuNFeDANFeRL::ImprimirINUTILIZACAOPDF(TNFe* nfe)
{
    m_arquivoPDF.clear();
    // The component is fetched after the old file name is cleared, so a failure at any later step
    // leaves m_arquivoPDF empty.
    TinutNFe& inutilizacao = Componente().InutNFe();
    const QString arquivo = NomeArquivo(DigitosInutilizacao(inutilizacao), QStringLiteral("-procInutNFe.pdf"), false);
    TfrmNFeDAInutRL::SalvarPDFInutilizacao(FabricaInutilizacao(), *this, inutilizacao, nfe, arquivo);
    m_arquivoPDF = arquivo;
}

void TVUVuNFeDANFeRL::ImprimirINUTILIZACAOPDF(QIODevice* stream, TNFe* nfe)
{
    QIODevice& destino = StreamObrigatorio(stream);
    TinutNFe& inutilizacao = Componente().InutNFe();
    // Emptied only once the component is known to exist, since Componente throws without one.
    Esvaziar(destino);
    TfrmNFeDAInutRL::SalvarPDFInutilizacao(FabricaInutilizacao(), *this, inutilizacao, nfe, destino);
}

} // namespace tavoren::nfe
