#pragma once
// A CT-e component set up for a test: the run's company certificate, the layout's schemas, a folder of its own for
// the files it saves and homologation in São Paulo; with a tax authority stand-in, its services file and authority.

#include "CTeTeste.h"
#include "tests/support/AssinaturaTeste.h"
#include "tests/support/AutoridadeFiscalTeste.h"

#include "cte/ws/Conhecimentos.h"
#include "cte/ws/VUVuCTe.h"
#include "dfe/DFeException.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace tavoren::cte::teste {

struct ComponenteCTeTeste {
    QTemporaryDir pasta;
    TVUVuCTe cte;
    std::unique_ptr<test::AutoridadeFiscalTeste> sefaz;

    explicit ComponenteCTeTeste(bool comAutoridade = false)
    {
        test::AssinaturaTeste& a = test::AssinaturaTeste::Instancia();
        TConfiguracoesCTe& c = cte.Configuracoes();
        c.Certificados().setDadosPFX(a.Empresa().pfx);
        c.Certificados().setSenha(a.Senha());
        c.Arquivos().setPathSalvar(pasta.filePath(QStringLiteral("docs")));
        c.Arquivos().setPathSchemas(PastaSchemasCTe());
        c.WebServices().Ambiente = taHomologacao;
        c.WebServices().setUF(QStringLiteral("SP"));
        c.WebServices().setTimeOut(15000);
        if (comAutoridade) {
            sefaz = std::make_unique<test::AutoridadeFiscalTeste>(a.Autoridade());
            c.Arquivos().setIniServicos(sefaz->GravarServicosCTe(pasta.filePath(QStringLiteral("servicos.ini")),
                                                                    {QStringLiteral("SP"), QStringLiteral("MT")}));
            c.Certificados().setArquivoCA(sefaz->ArquivoCA());
        }
    }

    // A complete document of the kind, as the list adds it.
    Conhecimento& Novo(TModeloCTe modelo, TdfeModal modal = mdl01, TVersaoCTe versao = ve400)
    {
        Conhecimento& c = cte.Conhecimentos().Add();
        PreencherCTe(c.CTe, modelo, modal, versao);
        return c;
    }
};

// The message of the component's error `f` raises; '' when it raises none.
inline QString Mensagem(const std::function<void()>& f)
{
    try {
        f();
    } catch (const dfe::EVUVuDFeException& e) {
        return e.message();
    }
    return {};
}

} // namespace tavoren::cte::teste
