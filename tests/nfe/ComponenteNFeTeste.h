#pragma once
// An NF-e component set up for a test: the run's company certificate, the layout's schemas, a folder of its own
// for the files it saves, homologation in São Paulo, and an NFC-e CSC; with a tax authority stand-in, its services
// file and authority.

#include "NFeTeste.h"
#include "tests/support/AutoridadeFiscalTeste.h"

#include "nfe/model/NotasFiscais.h"
#include "nfe/ws/VUVuNFe.h"

#include <QTemporaryDir>

#include <memory>

namespace tavoren::nfe::teste {

struct ComponenteNFeTeste {
    QTemporaryDir pasta;
    TVUVuNFe nfe;
    std::unique_ptr<test::AutoridadeFiscalTeste> sefaz;

    explicit ComponenteNFeTeste(bool comAutoridade = false)
    {
        AssinaturaTeste& a = AssinaturaTeste::Instancia();
        TConfiguracoesNFe& c = nfe.Configuracoes();
        c.Certificados().setDadosPFX(a.Empresa().pfx);
        c.Certificados().setSenha(a.Senha());
        c.Arquivos().setPathSalvar(pasta.filePath(QStringLiteral("docs")));
        c.Arquivos().setPathSchemas(PastaSchemasNFe());
        c.WebServices().Ambiente = taHomologacao;
        c.WebServices().setUF(QStringLiteral("SP"));
        c.WebServices().setTimeOut(15000);
        c.Geral().setIdCSC(QStringLiteral("1"));
        c.Geral().setCSC(QStringLiteral("CSC-DE-TESTE-0123456789"));
        if (comAutoridade) {
            sefaz = std::make_unique<test::AutoridadeFiscalTeste>(a.Autoridade());
            c.Arquivos().setIniServicos(sefaz->GravarServicos(pasta.filePath(QStringLiteral("servicos.ini"))));
            c.Certificados().setArquivoCA(sefaz->ArquivoCA());
        }
    }
};

} // namespace tavoren::nfe::teste
