#pragma once
// The base of a CT-e print layout (DACTE): the settings every layout reads, the link to one CT-e component, the PDF
// sub-folder of the component's first document, and the eight print operations a concrete layout implements. The
// base prints nothing: each operation raises a plain exception named after itself ("ImprimirDACTE"). The program
// links no layout (the DACTE form is no part of it), so the component's print says "Componente DACTE não
// associado."; a layout added later derives from this class and is linked through TVUVuCTe::setDACTE.
//
// The link runs both ways: setting the layout's component sets the component's DACTE to the layout, clearing or
// replacing either side clears the old partner's back link, and a partner destroyed leaves nothing pointing at it.

#include "cte/model/CTe.h"
#include "dfe/DFeReport.h"

#include <QPointer>

class QIODevice;

namespace tavoren::cte {

class TVUVuCTe;

class TVUVuCTeDACTEClass : public dfe::TVUVuDFeReport {
    Q_OBJECT
public:
    explicit TVUVuCTeDACTEClass(QObject* parent = nullptr);
    ~TVUVuCTeDACTEClass() override;

    bool ImprimirHoraSaida = false;
    QString ImprimirHoraSaida_Hora;
    dfe::TdfeTipoImpressao TipoDACTE = dfe::tiRetrato;
    dfe::TdfeTamanhoPapel TamanhoPapel = dfe::tpA4;
    QString Protocolo;
    bool Cancelada = false;
    bool ExibeResumoCanhoto = false;
    bool EPECEnviado = false;
    dfe::TPosRecibo PosCanhoto = dfe::prCabecalho;
    dfe::TPosReciboLayout PosCanhotoLayout = dfe::prlPadrao;
    bool ImprimeDescPorc = false;

    // The linked CT-e component, or nothing. Anything but a TVUVuCTe raises EVUVuCTeException "DACTE deve ser do
    // tipo TVUVuCTE" and keeps the link.
    TVUVuCTe* VUVuCTE() const;
    void setVUVuCTE(QObject* componente);

    // The print operations; no document: every document of the linked component's list. The base raises.
    virtual void ImprimirDACTE(TCTe* cte = nullptr);
    virtual void ImprimirDACTEPDF(TCTe* cte = nullptr);
    virtual void ImprimirDACTEPDF(QIODevice* stream, TCTe* cte = nullptr);
    virtual void ImprimirEVENTO(TCTe* cte = nullptr);
    virtual void ImprimirEVENTOPDF(TCTe* cte = nullptr);
    virtual void ImprimirEVENTOPDF(QIODevice* stream, TCTe* cte = nullptr);
    virtual void ImprimirINUTILIZACAO(TCTe* cte = nullptr);
    virtual void ImprimirINUTILIZACAOPDF(TCTe* cte = nullptr);

    // The PDF sub-folder of the linked component's first document: dated by its emission (with EmissaoPathCTe) or
    // now, its model's folder named only with AdicionarLiteral, by issuer CNPJ and IE; `pasta` unchanged when no
    // component or document is there.
    virtual QString MontarPathPDF(const QString& pasta);
    QString ComplementarPathPDF(const QString& pasta) override { return MontarPathPDF(pasta); }

private:
    QPointer<TVUVuCTe> m_componente;
};

} // namespace tavoren::cte
