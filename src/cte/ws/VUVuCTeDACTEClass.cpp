/*
 * Keeps a print layout and a CT-e component pointing at each other and works out the folder a PDF
 * goes to; the print operations themselves only throw their own name. setVUVuCTE and the
 * destructor tell the component through setDACTE, and MontarPathPDF reads the document list and
 * the file settings through the same link.
 */
#include "VUVuCTeDACTEClass.h"

#include "Conhecimentos.h"
#include "VUVuCTe.h"
#include "cte/model/CTeException.h"

#include "platform/VUVuException.h"

namespace tavoren::cte {

using namespace Qt::StringLiterals;

TVUVuCTeDACTEClass::TVUVuCTeDACTEClass(QObject* parent) : dfe::TVUVuDFeReport(parent) {}

TVUVuCTeDACTEClass::~TVUVuCTeDACTEClass()
{
    // A component that has since taken another layout keeps it: the back link is cleared only
    // while it still names this object.
    if (m_componente && m_componente->DACTE() == this)
        m_componente->setDACTE(nullptr);
}

TVUVuCTe* TVUVuCTeDACTEClass::VUVuCTE() const
{
    return m_componente.data();
}

void TVUVuCTeDACTEClass::setVUVuCTE(QObject* componente)
{
    if (componente == m_componente.data())
        return;
    auto* novo = qobject_cast<TVUVuCTe*>(componente);
    if (componente && !novo)
        throw EVUVuCTeException(u"DACTE deve ser do tipo TVUVuCTE"_s);
    TVUVuCTe* antigo = m_componente.data();
    // Stored before either partner is called, so a setDACTE that calls back with the same
    // component stops at the first test instead of recursing.
    m_componente = novo;
    if (antigo && antigo->DACTE() == this)
        antigo->setDACTE(nullptr);
    if (novo && novo->DACTE() != this)
        novo->setDACTE(this);
}

void TVUVuCTeDACTEClass::ImprimirDACTE(TCTe*) { throw EVUVuException(u"ImprimirDACTE"_s); }
void TVUVuCTeDACTEClass::ImprimirDACTEPDF(TCTe*) { throw EVUVuException(u"ImprimirDACTEPDF"_s); }
void TVUVuCTeDACTEClass::ImprimirDACTEPDF(QIODevice*, TCTe*) { throw EVUVuException(u"ImprimirDACTEPDF"_s); }
void TVUVuCTeDACTEClass::ImprimirEVENTO(TCTe*) { throw EVUVuException(u"ImprimirEVENTO"_s); }
void TVUVuCTeDACTEClass::ImprimirEVENTOPDF(TCTe*) { throw EVUVuException(u"ImprimirEVENTOPDF"_s); }
void TVUVuCTeDACTEClass::ImprimirEVENTOPDF(QIODevice*, TCTe*) { throw EVUVuException(u"ImprimirEVENTOPDF"_s); }
void TVUVuCTeDACTEClass::ImprimirINUTILIZACAO(TCTe*) { throw EVUVuException(u"ImprimirINUTILIZACAO"_s); }
void TVUVuCTeDACTEClass::ImprimirINUTILIZACAOPDF(TCTe*) { throw EVUVuException(u"ImprimirINUTILIZACAOPDF"_s); }

QString TVUVuCTeDACTEClass::MontarPathPDF(const QString& pasta)
{
    if (!m_componente || m_componente->Conhecimentos().Count() == 0)
        return pasta;
    const TCTe& cte = m_componente->Conhecimentos()[0].CTe;
    TArquivosConfCTe& arquivos = m_componente->Configuracoes().Arquivos();
    const QDateTime data = arquivos.EmissaoPathCTe ? cte.ide.dhEmi : QDateTime::currentDateTime();
    QString modelo;
    if (arquivos.AdicionarLiteral) {
        // Model 57 gives "CTe", 67 "CTeOS" and 0 the component's own model name; other models
        // leave the name empty, as AdicionarLiteral off does.
        switch (cte.ide.mod) {
        case 0: modelo = m_componente->GetNomeModeloDFe(); break;
        case 57: modelo = u"CTe"_s; break;
        case 67: modelo = u"CTeOS"_s; break;
        default: break;
        }
    }
    return arquivos.GetPath(pasta, modelo, cte.Emit.CNPJ, cte.Emit.IE, data);
}

} // namespace tavoren::cte
