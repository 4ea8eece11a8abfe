#pragma once
// The fiscal integrator a component may send its requests through instead of HTTP (a vendor program of some
// states). One implementation per integrator program; the component only sets parameters and calls Enviar.

#include <QMap>
#include <QObject>
#include <QString>

namespace tavoren::dfe {

class TVUVuIntegrador : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    QMap<QString, QString> Parametros;
    QString NomeDocumento; // the family's document, as the integrator names it: "NFE", "NFCE"

    void LimparParametros() { Parametros.clear(); }
    virtual void Limpar() { LimparParametros(); }
    // Sends the request numbered `numeroSessao` with the parameters set and returns the integrator's answer: fields
    // separated by '|', the seventh the authority's answer (in Base64 or as text).
    virtual QString Enviar(int numeroSessao) = 0;
};

} // namespace tavoren::dfe
