#pragma once
// The address of a postal code from the service that answers as a URL-encoded query string, and the worker that
// asks it in the background.
//
//     new TThreadBuscadorEndereco(cep, EditCep, [this](TBuscadorEndereco& b, QWidget* c) { ... });
//
// The worker only performs the request and reads the answer; the municipality query (the program's one database
// connection) and the callback run on the user-interface thread, where the worker hands the finder over.

#include "ServicosConsulta.h"

#include <QPointer>
#include <QString>
#include <QThread>
#include <QWidget>

#include <functional>

namespace tavoren {

class TBuscadorEndereco {
public:
    explicit TBuscadorEndereco(int cep, TServicosConsulta servicos = ServicosConsulta());

    int Cep;
    QString Logradouro;
    QString Bairro;
    QString Cidade;
    int CodigoMunicipio = 0; // 0 when unknown
    QString Uf;
    QString Erro;
    bool Encontrado = false;

    // The whole lookup (request, answer, municipality); on the user-interface thread. Never throws: a failure
    // leaves Encontrado false and its text in Erro.
    bool Buscar();

    // The two halves of Buscar: the request and the answer (any thread), then the municipality code by city and
    // state (user-interface thread; does nothing unless found).
    bool BuscarEndereco();
    void BuscarMunicipio();

private:
    TServicosConsulta m_servicos;
};

// One background lookup. Starts at once and frees itself once the callback has run on the user-interface thread
// (found or not). When the control that asked is gone by then (its screen closed), the callback is skipped.
class TThreadBuscadorEndereco : public QThread {
    Q_OBJECT
public:
    using TRetorno = std::function<void(TBuscadorEndereco& Buscador, QWidget* Controle)>;

    TThreadBuscadorEndereco(int Cep, QWidget* Controle, TRetorno Retorno,
                            TServicosConsulta Servicos = ServicosConsulta());

protected:
    void run() override;

private:
    void Entregar();

    TRetorno m_retorno;
    TBuscadorEndereco m_buscador;
    QPointer<QWidget> m_controle;
};

} // namespace tavoren
