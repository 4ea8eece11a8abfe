#pragma once
// The side tables of a client: partners, references, bank references, credit-protection agencies, collection
// types, alternative reps, special payment plans, the price book per company and further addresses. One object
// owns the nine cached datasets, opens them on a client, keeps each table's rules and writes them inside the
// client's save transaction. The entry panels over them are in ClientePaineisLaterais.h.

#include "framework/data/DataSet.h"
#include "framework/search/CatalogoLookups.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace tavoren {

class TLookup;

class TClienteTabelasLaterais : public QObject {
    Q_OBJECT
public:
    explicit TClienteTabelasLaterais(QObject* parent = nullptr);

    // What the tables read of the client being edited (the client screen installs them; unset they answer 0/'').
    std::function<int()> RepPrincipal;      // clircaparcod: never offered as an alternative rep
    std::function<int()> MunicipioEntrega;  // climuncodent: the price books offered are of its state
    std::function<int()> MunicipioCadastro; // parmuncod: the state the books must match at the save
    // Where the price-book state refusal of the save points (the client's clilpcod); the book column otherwise.
    TField* CampoLivroCliente = nullptr;

    // Re-opens every table on the client, in the order of the load: bank references, credit agencies,
    // references, partners, collection types, special plans, alternative reps, price books, further addresses.
    // Unapplied changes are discarded.
    void Abrir(int cliente);
    int Cliente() const { return m_cliente; }

    // ---- rules kept while the panels write rows into the cache
    // Commercial references before personal ones, numbered 1..n.
    void ReordenarReferencias();
    // Puts a collection type at a sequence, moving the row that holds it out of the way, and renumbers 1..n.
    void GravarTipoCobranca(int tipoCobranca, int sequencia);
    void RenumerarTiposCobranca();
    // The panel's checks of a further address, run before its row is posted (TExcecaoDataSet on the field).
    void ValidarEndereco();
    // Every row with a book names a book of its company (TExcecaoDataSet "o livro selecionado ..." otherwise).
    void ValidarLivrosEmpresa();
    // The save's check of the books: availability, then, when the current row's book has a state, every book's
    // state against the state of the party's municipality.
    void ValidarLivrosGravacao();
    // The values of the book cell's lookup (Lookups::LivroPrecoEstado) for the current price-book row: the delivery
    // municipality and the row's company; none without a delivery municipality (nothing is offered).
    QVariantList ValoresLivro() const;

    // ---- the save (inside the caller's transaction)
    bool HaAlteracoes() const;
    bool TiposCobrancaAlterados() const { return QueryCliTC.Active() && QueryCliTC.UpdatesPending(); }
    // Completes every row's client code and keys and applies the changes, in the save's order. Rows and keys stay
    // pending until ConfirmarGravacao, so a rolled-back save can be corrected and repeated.
    void Gravar(int cliente);
    // After the commit: the cached changes become the rows as read.
    void ConfirmarGravacao();
    bool Gravando() const { return m_gravando; }

    // ---- datasets (update objects declared before their queries)
    TUpdateSQL USCliSoc;
    TQuery QueryCliSoc;
    TDataSource DsCliSoc;
    TUpdateSQL USCliR;
    TQuery QueryCliR;
    TDataSource DsCliR;
    TUpdateSQL USCliBan;
    TQuery QueryCliBan;
    TDataSource DsCliBan;
    TUpdateSQL USCliPCred;
    TQuery QueryCliPCred;
    TDataSource DsCliPCred;
    TUpdateSQL USCliTC;
    TQuery QueryCliTC;
    TDataSource DsCliTC;
    TUpdateSQL USCliRCA;
    TQuery QueryCliRCA;
    TDataSource DsCliRCA;
    TUpdateSQL USCliPlPg;
    TQuery QCliPlPg;
    TDataSource DsCliPlPg;
    TQuery QCliLP; // one row per company; written by Gravar itself
    TDataSource DsCliLP;
    TUpdateSQL USCliEnd;
    TQuery QCliEnd;
    TDataSource DsCliEnd;

private:
    // The calculated descriptions, remembered per code until Abrir.
    TDescricoesLembradas m_descricoes;
    QVariant Descricao(const TLookup& lookup, const QVariant& codigo, int coluna = 0)
    {
        return m_descricoes.Descricao(lookup, codigo, coluna);
    }
    void GravarReferencias(int cliente);
    void GravarLivros(int cliente);
    void GravarEnderecos(int cliente);
    void CompletarCliente(TDataSet& ds, const QString& campo, int cliente);

    int m_cliente = 0;
    bool m_gravando = false;
};

} // namespace tavoren
