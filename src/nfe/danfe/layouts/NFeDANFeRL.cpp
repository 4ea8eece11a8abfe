#include "NFeDANFeRL.h"

#include "DANFeRLPaisagem.h"
#include "DANFeRLRetrato.h"
#include "DANFeRLSimplificado.h"
#include "dfe/DFeAuxiliar.h"
#include "nfe/model/NFeException.h"

#include <QBuffer>
#include <QFileDevice>
#include <QFileInfo>

namespace tavoren::nfe {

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

void TVUVuNFeDANFeRL::setExibeEAN(bool v)
{
    m_exibeEAN = v && TipoDANFE() != tiRetrato;
}

void TVUVuNFeDANFeRL::setTipoDANFE(TdfeTipoImpressao v)
{
    TVUVuNFeDANFEClass::setTipoDANFE(v);
    if (v == tiRetrato)
        m_exibeEAN = false;
}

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
    const QString chave = SomenteDigitos(nfe.infNFe.Id);
    QString pasta = PathPDF();
    if (!pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    const QString nomeDocumento = NomeDocumento().trimmed();
    if (nomeDocumento.isEmpty())
        return pasta + chave + QStringLiteral("-nfe.pdf");
    QFileInfo info(nomeDocumento);
    QString nome = info.fileName();
    if (info.suffix().isEmpty())
        nome += QStringLiteral(".pdf");
    if (nomeDocumento.contains(QLatin1Char('/')))
        pasta = info.path() + QLatin1Char('/');
    if (variasNotas) {
        // One file per note: the note's key goes before the extension.
        const QFileInfo n(nome);
        nome = n.completeBaseName() + QLatin1Char('-') + chave + QLatin1Char('.') + n.suffix();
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
        m_arquivoPDF = arquivos.join(QStringLiteral("\r\n"));
    }
}

void TVUVuNFeDANFeRL::ImprimirDANFEPDF(QIODevice* stream, TNFe* nfe)
{
    if (!stream)
        throw EVUVuNFeException(QStringLiteral("AStream precisa estar definido"));
    if (auto* buffer = qobject_cast<QBuffer*>(stream)) {
        buffer->buffer().clear();
        buffer->seek(0);
    } else if (auto* arquivo = qobject_cast<QFileDevice*>(stream)) {
        arquivo->resize(0);
        arquivo->seek(0);
    }
    TfrlDANFeRL::SalvarPDFNota(Fabrica(), *this, Notas(nfe), *stream);
}

} // namespace tavoren::nfe
