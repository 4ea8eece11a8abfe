#pragma once
// The issuing of the program's CT-e: for a list of CT-e codes it numbers each one (TServicoCTeFaturar), reads it from
// the database into the CT-e model through one query, generates, validates and signs the XML with its own CT-e
// component, stores the access key, sends, consults and stores the authorisation, and prints. Every step is told
// through OnMensagem (0 information, 1 error, 3 success); the transmission screen shows them.
//
//   TServicoCTe s;
//   s.OnMensagem = [](const QString& texto, int tipo) { ... };
//   s.Configurar();          // the company's confcte row into the component
//   s.AdicionarCTe(900);
//   s.Enviar();              // numbers, builds, signs, sends
//   s.Consultar();           // stores an authorisation (100, or 150 authorised late)
//
// Without OnMensagem an error raises std::runtime_error with its text and the other messages are dropped. The
// signed XML is filed by the CT-e's issue date, so printing finds it whenever it is printed. See docs/cte.md.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace tavoren {

namespace cte {
class TVUVuCTe;
}

class TDMConfCTe;
class TDMCTe;
class TDMVUVuCTe;

class TServicoCTe {
public:
    enum TTipoMensagem { tmInformacao = 0, tmErro = 1, tmSucesso = 3 };

    TServicoCTe();
    ~TServicoCTe();
    TServicoCTe(const TServicoCTe&) = delete;
    TServicoCTe& operator=(const TServicoCTe&) = delete;

    std::function<void(const QString& Texto, int Tipo)> OnMensagem;
    QStringList CTes; // the codes to work on, one decimal code each

    void AdicionarCTe(int Codigo);
    // The logged-in company's CT-e settings: XML folder (by month), certificate serial, state and environment; the
    // certificate's file and password from the program's INI file, as the NF-e reads them; the schemas in the
    // program's folder "schemas/cte". Raises on a missing row or an environment that is neither 1 nor 2.
    void Configurar();
    // Numbers every listed CT-e, builds, generates, validates and signs them and stores each new key. False after
    // an error (told).
    bool GerarXML();
    // GerarXML, then sends the documents built as batch 1 and tells the answer. Stores nothing: Consultar does.
    void Enviar();
    // Asks the authority about each listed CT-e's key and stores an authorisation (100 or 150 with its protocol).
    void Consultar();
    // Prints each listed CT-e from its filed XML (the program links no DACTE layout: that is told as the error).
    void Imprimir();
    // Cancels one CT-e (TServicoCTeCancelamento over this service's component, its messages told as they come), then
    // tells "CTe cancelado com sucesso"; a refusal is told as the error and nothing is cancelled.
    void Cancelar(int Codigo, const QString& Justificativa);

    // The component the service drives.
    cte::TVUVuCTe& Componente();
    // The document query of one CT-e (:0) of the logged-in company (:1): one row per linked invoice.
    static QString ConsultaDocumento();

    // The day's transmission log, appended in the data folder "CTe" and readable by its owner only; '' when written.
    static QString ArquivoLog();
    static QString SalvarLog(const QString& Texto);

    void Notificar(const QString& Texto, int Tipo = tmInformacao);

private:
    // Builds the listed CT-e's document in the component's list; raises with the reason.
    void CarregarConhecimento(int Codigo);
    QList<int> Codigos() const;

    std::unique_ptr<TDMConfCTe> m_conf;
    std::unique_ptr<TDMCTe> m_cte;
    std::unique_ptr<TDMVUVuCTe> m_componente;
};

} // namespace tavoren
