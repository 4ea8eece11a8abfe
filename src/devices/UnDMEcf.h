#pragma once
// The fiscal printer and card-payment data module of the card-payment cash desk: one fiscal printer component and
// one TEF component, configured from the workstation's settings (ecf_porta, ecf_tipo, ecf_velocidade), printing the
// fiscal coupon of an invoice (its items at their own tax rates), closing it and recording its number and the
// printer's serial number in the invoice's nfecf row, and answering every event of both components. It reports to
// the screen that created it through IObserverECF.
//
//   TDMEcf dm;
//   dm.RegistrarObservador(this);
//   if (dm.ImprimirCupom(nfcod)) { /* payments registered by the settlement */ dm.FinalizarCupom(documentos, nfcod); }

#include "IObserverECF.h"
#include "VUVuECF.h"
#include "tef/VUVuTEFD.h"

#include "framework/data/DataSet.h"

#include <QObject>

namespace tavoren {

// A charge type's document kind (tc.tctdoc) of the card kinds: "CCR" or "CDB".
bool EhTipoDocumentoTEF(const QString& TipoDocumento);

class TDMEcf : public QObject {
    Q_OBJECT
public:
    explicit TDMEcf(QObject* parent = nullptr);
    // De-initialises the card client and deactivates the printer.
    ~TDMEcf() override;

    TVUVuECF VUVuECF1;
    TVUVuTEFD VUVuTEFD1;
    TQuery QCupom;       // the invoice's header for its coupon
    TQuery QItensCupom;  // its items

    // The workstation's settings, read at creation (missing ones read empty; the model code as 0).
    QString PortaECF;
    int TipoECF = 0;  // 0 Daruma, 1 Bematech; any other keeps the model stored in the module
    QString VelocidadeECF;

    void RegistrarObservador(IObserverECF* Observador) { m_observador = Observador; }

    // Model, port and speed from the settings; activates the printer when it is not active and loads its tax rates
    // and payment forms.
    void ConfigurarECF();
    // Initialises the CliSiTef client when it is not yet.
    void InicializarTEF();
    // Cancels a coupon left open; true. A printer error goes to the caller.
    bool CancelaCupomAberto();
    // Opens the invoice's coupon, sells its items and subtotals it. True when done or when the invoice is not found;
    // false after a failure that was shown (an open coupon cancelled, the printer deactivated).
    bool ImprimirCupom(int CodigoNota);
    // Makes sure each payment document's form exists on the printer, closes the coupon and records its number and
    // the printer's serial number in the invoice's nfecf row (an invoice without that row is refused before the
    // coupon closes). True when at least one document was read. Errors go to the caller, an open coupon cancelled.
    bool FinalizarCupom(TDataSet& Documentos, int CodigoNota);

    // The printer's payment form of a charge type: its description cut to 15 characters, programmed when the
    // printer lacks it (or holds it without an index). Its index.
    QString GarantirFormaPagamento(const QString& DescricaoCobranca);
    // The same on any printer component (the ECF utilities screen has its own).
    static QString GarantirFormaPagamento(TVUVuECF& ECF, const QString& DescricaoCobranca);
    // The tax rate text an invoice item is sold at: its ICMS rate ("17,00"), else by its CST "II" (exempt: 040,
    // 041, 140, 141, 240, 241) or "FF" (substitution: 060, 160, 260); empty for any other (refused by the printer
    // component before anything is printed).
    static QString AliquotaItem(double AliquotaICMS, const QString& CST);
    // The fixed footer the card client's printer commands close documents with.
    static QString RodapeTEF();

private:
    void MontarConsultasCupom(int CodigoNota);
    int Mensagem(const QString& Texto, quint8 Flags);
    void Log(const QString& Texto);
    void ConectarEventosECF();
    void ConectarEventosTEF();
    // Runs printer commands for the card client: 1 when they ran, 0 when any raised (logged, not passed on; a
    // command the printer did not confirm also shown to the clerk, naming what to check).
    int ComandosECF(const std::function<void()>& Comandos);

    IObserverECF* m_observador = nullptr;
};

} // namespace tavoren
