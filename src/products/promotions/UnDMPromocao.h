#pragma once
// The promotions: a promotion (promocao) lowers the sale price for a period, of everything sold under its conditions
// ('G' "Geral", one value) or of listed products ('P' "Por Produto", promocaoi, one value each), by a percentage, an
// applied percentage or a fixed price. A promotion an order not deleted names (pvi.pvipromcod) is in use, unless its
// status is 'P'. One data module per screen. See docs/promotions.md.

#include "framework/data/DataSet.h"

#include <QObject>

namespace tavoren {

class TDMPromocao : public QObject {
    Q_OBJECT
public:
    explicit TDMPromocao(QObject* parent = nullptr);

    TUpdateSQL UsPro;
    TQuery QPro; // "select * from promocao where promcod=:0"
    TDataSource DsPro;
    TUpdateSQL UsIPromocao;
    TQuery QIPromocao; // the products, with prodes and uvedes
    TDataSource DsIPromocao;

    bool PromocaoUtilizada(int Promocao) const;
    int Codigo() const;

    void QProNewRecord(TDataSet& DataSet);
    void QProBeforePost(TDataSet& DataSet);
    void QProBeforeDelete(TDataSet& DataSet);
    void QProAfterScroll(TDataSet& DataSet);
};

} // namespace tavoren
