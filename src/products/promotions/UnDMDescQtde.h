#pragma once
// The quantity discount policies: a policy (descqtde) gives one packaging of a product a discount that grows with
// the quantity ordered, in bands (descqtdei) of a percentage or a fixed unit price, under optional conditions. At
// most one active policy per product, packaging and price book (no book counts as book 0), held by a partial unique
// index. A policy that an order not deleted names is in use: it is neither altered nor deleted. One data module per
// screen. See docs/promotions.md.

#include "framework/data/DataSet.h"

#include <QObject>

namespace tavoren {

class TDMDescQtde : public QObject {
    Q_OBJECT
public:
    explicit TDMDescQtde(QObject* parent = nullptr);

    TUpdateSQL UsDescQtde;
    TQuery QDescQtde; // "select * from descqtde where dqcod=:0"
    TDataSource DsDescQtde;
    TUpdateSQL UsIDescQtde;
    TQuery QIDescQtde; // the bands: "select * from descqtdei where dqidqcod = :0"
    TDataSource DsIDescQtde;

    struct TUtilizacao {
        int Pedido = 0; // 0: not in use
        int Cliente = 0;
        QString NomeCliente;
        int Produto = 0;
        QString DescricaoProduto;
    };
    // The first order not deleted whose item names the policy.
    TUtilizacao ConsultarUtilizacao(int Politica) const;
    // Throws "Essa Política já está sendo utilizada. ..." when the policy is in use.
    void VerificarUtilizacao(int Politica) const;
    // The active policy other than `Politica` with that product, packaging and book (0 for none), or 0.
    int PoliticaConflitante(int Politica, int Produto, int Embalagem, int Livro) const;
    // The same for the current record.
    int PoliticaConflitante() const;
    int Codigo() const;

    void QDescQtdeNewRecord(TDataSet& DataSet);
    void QDescQtdeBeforePost(TDataSet& DataSet);
    void QDescQtdeBeforeDelete(TDataSet& DataSet);
    void QDescQtdeAfterScroll(TDataSet& DataSet);
};

} // namespace tavoren
