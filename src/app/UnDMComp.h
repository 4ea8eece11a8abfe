#pragma once
// The connection data module: created first at start-up and freed last. It connects the program's one database
// connection `dbkuo`, fixes the program-wide formats, translates uncaught errors until the main window takes that
// over, and keeps four shared datasets: the party record (QueryPar), the supplier representative (QueryRep), the
// departments (QueryDepE) and the sections (QuerySecE). See docs/startup.md.
//
// The party and register handlers act on screens of later parts (the party registers, TFormRep, TFormDepE,
// TFormSecE). They reach them only through TGanchosDMComp; with nothing installed they do the datasets' part.

#include "TraducaoExcecao.h"
#include "framework/crud/PapelParceiro.h"
#include "framework/data/DataSet.h"
#include "platform/DatabaseLocation.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace tavoren {

class ModeloSecE;

// The program's formats, in the notation of Qt's date and time routines (the original "hh:nn:ss" is "hh:mm:ss").
inline constexpr const char* FormatoDataCurta = "dd/MM/yyyy";
inline constexpr const char* FormatoHoraCurta = "hh:mm:ss";
inline constexpr QChar SeparadorData = u'/';
inline constexpr QChar SeparadorHora = u':';
// Decimal ',' and thousands '.': SeparadorDecimal / SeparadorMilhar of FormatoNumero.h.

// Sets the program-wide formats: the default locale becomes Brazilian Portuguese, so Qt's own number and date
// texts use ',' '.' and dd/MM/yyyy like the program's routines.
void DefinirFormatosPrograma();

class TDMComp;
// The program's connection data module while it exists (the last one created), else nullptr.
TDMComp* DMComp();

// The routines of other parts that the handlers call. Every member may be left empty.
struct TGanchosDMComp {
    // ---- the register screens (screen opener, Part of the registers)
    // The open screen of a register class ("TFormRep", "TFormCli", "TFormFun", "TFormMot", "TFormProm",
    // "TFormDepE", "TFormSecE" ...), or nullptr.
    std::function<QWidget*(const QString& classe)> TelaAberta;

    // ---- shared routines of other parts
    // The save builder: required-field check (warning, focus, Abort) and the update statements. Default: the
    // required-field check alone (the update objects generate their statements).
    std::function<void(TDataSource& ds, const QString& tabela, const QStringList& chaves)> PrepararSQLGravacao;
    // The before-post step of the role row of the open party register.
    std::function<void()> PrepararGravacaoPapelParceiro;
    // The after-post step of the role row, inside the party save transaction (new party code given on insert).
    std::function<void(bool inclusao, int novoCodigo)> GravarPapelParceiro;
    // The client register's own rows after a party save (partners, references, banks, reps, cards, credit
    // references, product list), inside the transaction; then, after the commit, marking them written.
    std::function<void(int parcod)> GravarDependentesCliente;
    std::function<void()> ConfirmarDependentesCliente;
    // Document number checks of the party registers: check digits and duplicates (refuses by throwing).
    std::function<void(TDataSource& dsParceiro, const TPapelParceiro* papel)> ValidarCNPJCPFCadastro;
    // Check digits of a CPF (11 digits) or CNPJ (14 digits). Default: the modulo-11 check of both.
    std::function<bool(const QString& documento)> ValidarCPFCNPJ;
    // The toolbar of a register screen by the dataset's state and the user's rights.
    std::function<void(TDataSource& ds, QWidget* tela)> AtualizarBarraFerramentas;
    // The code panel of a screen (" Código => " and the first field).
    std::function<void(QWidget* tela, TDataSet& ds)> MostrarCodigoRegistro;
    // Closes the main window (menu "Fechar").
    std::function<void()> FecharJanelaPrincipal;
};

class TDMComp : public QObject {
    Q_OBJECT
public:
    struct TOpcoes {
        QStringList argumentos; // the command line; argument 1 chooses the alias
        // Where the alias points; default locateDatabase.
        std::function<DatabaseLocation(const QString& alias)> localizarBanco;
    };

    // Creates the module: connects `dbkuo` and sets the formats (DataModuleCreate). A connection failure is
    // reported through the installed error translation and leaves the module unconnected (Conectado() false).
    explicit TDMComp(TOpcoes opcoes, QObject* parent = nullptr);
    ~TDMComp() override; // DataModuleDestroy

    // The routines of other parts, installed by those parts (see DMComp()).
    TGanchosDMComp Ganchos;

    // ---- components, in their declared order
    TUpdateSQL USRep;
    TQuery QueryRep;
    TDataSource DsRep;
    TDatabase& dbkuo; // the program's one connection, tavoren::dbkuo()
    TUpdateSQL UsDepE;
    TQuery QueryDepE;
    TDataSource DsDepE;
    TUpdateSQL UsSecE;
    TQuery QuerySecE;
    TDataSource DsSecE;
    TUpdateSQL USPar;
    TQuery QueryPar;
    TDataSource DsPar;

    // ---- connection
    bool Conectado() const { return dbkuo.Connected(); }
    // The untranslated text of a failed connection at creation ('' when it connected).
    const QString& ErroConexao() const { return m_erroConexao; }
    const QString& Alias() const { return dbkuo.AliasName; }
    // Where the connection came from (data source or embedded database); empty before a connection.
    const DatabaseLocation& Localizacao() const { return m_localizacao; }

    // ---- remembered between the party's before-post and after-post
    std::optional<TDataSetState> EstadoParceiroAntesGravar() const { return m_estadoParceiro; }
    int NovoCodigoParceiro() const { return m_novoCodigoParceiro; }

    // ---- handlers
    void DataModuleCreate();
    void DataModuleDestroy();
    // The translation of uncaught errors (installed as the application's handler at creation).
    static void ApplicationEvents1Exception(QObject* Sender, const std::exception& E);

    void QueryParNewRecord(TDataSet& DataSet);
    void QueryParAfterInsert(TDataSet& DataSet);
    void QueryParAfterEdit(TDataSet& DataSet);
    void QueryParAfterCancel(TDataSet& DataSet);
    void QueryParAfterScroll(TDataSet& DataSet);
    void QueryParparcnpjcpfValidate(TField& Sender);
    void DsParStateChange(TDataSource& Sender);
    void QueryParBeforePost(TDataSet& DataSet);
    void QueryParAfterPost(TDataSet& DataSet);

    void QueryRepNewRecord(TDataSet& DataSet);
    void QueryRepAfterScroll(TDataSet& DataSet);
    void DsRepStateChange(TDataSource& Sender);
    void QueryRepAfterCancel(TDataSet& DataSet);
    void QueryRepAfterDelete(TDataSet& DataSet);

    void QueryDepENewRecord(TDataSet& DataSet);
    void QueryDepEBeforePost(TDataSet& DataSet);
    void QueryDepEAfterPost(TDataSet& DataSet);
    void QueryDepEAfterScroll(TDataSet& DataSet);
    void DsDepEStateChange(TDataSource& Sender);
    void QueryDepEAfterCancel(TDataSet& DataSet);
    void QueryDepEAfterDelete(TDataSet& DataSet);

    void QuerySecENewRecord(TDataSet& DataSet);
    void QuerySecEBeforePost(TDataSet& DataSet);
    void QuerySecEAfterPost(TDataSet& DataSet);
    void QuerySecEAfterScroll(TDataSet& DataSet);
    void DsSecEStateChange(TDataSource& Sender);
    void QuerySecEAfterCancel(TDataSet& DataSet);
    void QuerySecEAfterDelete(TDataSet& DataSet);

    void Sair1Click();

    // Re-opens QueryPar on a party code unless it is being edited; without such a party its AfterScroll still
    // runs once, so that the screens clear what they show of it.
    void AbrirCadastroParceiro(int codigo);

private:
    QWidget* Tela(const char* classe) const;
    QWidget* TelaParceiro() const;
    TDataSet* DataSetParceiro() const;
    bool ClienteAtivo() const;
    void PrepararSQLGravacao(TDataSource& ds, const QString& tabela, const QStringList& chaves);
    void AtualizarBarra(TDataSource& ds, const char* classe);
    void MostrarCodigo(const char* classe, TDataSet& ds);
    bool DocumentoValido(const QString& documento) const;

    TOpcoes m_opcoes;
    DatabaseLocation m_localizacao;
    QString m_erroConexao;
    std::optional<TDataSetState> m_estadoParceiro;
    int m_novoCodigoParceiro = 0;
    // The sections' numbering within their department.
    std::unique_ptr<ModeloSecE> m_modeloSecao;
};

} // namespace tavoren
