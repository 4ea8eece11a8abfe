#pragma once
// The model of the blind checks of picked orders and loads over a screen's data source of confcega: the company's
// kind and counting mode, the defaults of a new check, the header values of its load or order and the release of
// the check's order or load (UnLiberacaoConfCega.h).

#include "UnLiberacaoConfCega.h"

#include "framework/data/UnModeloBase.h"

#include <QVariantMap>

namespace tavoren {

class ModeloConfCega : public ModeloBase {
public:
    explicit ModeloConfCega(TDataSource* Fonte);

    // Reads the logged-in company's kind and mode.
    void Configurar();
    void AoNovoRegistro(TDataSet& DataSet) override;
    bool PorCarregamento() const { return m_conf.PorCarregamento; }
    bool AcumulaQuantidade() const { return m_conf.AcumulaQuantidade; }

    // Per load: carcadhorario, qtdepv, valorate, pesob, vol, QtdeEntrega, carsta; per order: pvcliparcod, pardes,
    // pvcadhorario, pvvltotalate, pvsta. Empty while the check has no load or order.
    static QVariantMap ObterCabecalho(TDatabase& Banco, const TConfCega& Conf);
    QVariantMap ObterCabecalho() const;

    static void LiberarPedido(TDatabase& Banco, const TAnaliseConfCega& Analise, const QString& Volume, int Usuario);
    static void LiberarCarregamento(TDatabase& Banco, TAnaliseConfCega Analise, const QList<TPedidoVolume>& Volumes,
                                    int Usuario);

private:
    TConfiguracaoConfCega m_conf;
};

} // namespace tavoren
