#include "UnFormApp.h"

#include "framework/widgets/CompCtrl.h"

namespace tavoren {

ModeloApp::ModeloApp(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("app"),
                         .ChaveUnica = {QStringLiteral("appcod")},
                         .Sequencia = QStringLiteral("seq_app"),
                         .CampoChave = QStringLiteral("appcod"),
                         .CampoDescricao = QStringLiteral("appdes"),
                         .Substantivo = QStringLiteral("a Aplicação"),
                         .SQLListagem = QStringLiteral("select appcod,appdes from app order by appdes"),
                         .SQLBusca = QStringLiteral("select appcod,appdes from app where appdes like :0 order by appdes")})
{
}

const TDeclaracaoTela& DeclaracaoFormApp()
{
    static const TDeclaracaoTela t{
        Tela("FormApp", "Manutenção de Aplicações de Produtos").Dimensoes(520, 260),
        Campo("DBEdit1", "appcod", "Código").Exibicao("0000").SomenteLeitura(),
        Espaco(),
        Linha(),
        Campo("DBEdit3", "appdes", "Descrição").Colunas(3).Tamanho(40).Obrigatorio()
            .Ajuste([](QWidget* w) { TCompCtrl::Create(w)->FiltrarMaiuscula(); }),
        Linha(),
        Campo("DBEdit2", "appcom", "Complemento").Tamanho(1).Fixo(),
        Espaco(),
    };
    return t;
}

TFormApp::TFormApp(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormApp(), QStringLiteral("APLICAÇÃO DO PRODUTO"), parent)
{
    CriarModelo<ModeloApp>();
    ProtegerExclusao(QStringLiteral("select estappcod from est where estappcod= :0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Aplicação está sendo utilizada em Produto!"));
}

} // namespace tavoren
