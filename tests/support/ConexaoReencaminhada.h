#pragma once
// The program's connection (dbkuo) put through a relay to the test's server, recovering from a lost connection as
// the program does, while the object lives: a screen's test that cuts its save (ReencaminhadorPg.h).
//
//   ConexaoReencaminhada conexao(params());
//   conexao.Rele.Cortar(ReencaminhadorPg::AntesDoResultado, "insert into car");

#include "ReencaminhadorPg.h"

#include "framework/crud/EventosPermissao.h"

namespace tavoren::test {

class ConexaoReencaminhada {
public:
    explicit ConexaoReencaminhada(const pg::ConnectionParams& servidor) : Rele(servidor)
    {
        dbkuo().Open(Rele.Parametros());
        AtivarRecuperacaoConexao(dbkuo());
    }
    ~ConexaoReencaminhada() { dbkuo().DefinirRecuperacao(nullptr); }
    ConexaoReencaminhada(const ConexaoReencaminhada&) = delete;
    ConexaoReencaminhada& operator=(const ConexaoReencaminhada&) = delete;

    ReencaminhadorPg Rele;
};

} // namespace tavoren::test
