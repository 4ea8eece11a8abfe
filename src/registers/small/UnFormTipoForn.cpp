/*
 * Defines the supplier type register: a model for table tforn with a text key, a declaration in
 * which the code is typed, and a form joining the two.
 */
#include "UnFormTipoForn.h"

#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/EventosTela.h"

namespace tavoren {

// No sequence is named because the user supplies the code. ChaveTexto marks the key as text, and
// the focus field is the code, the first thing to type in a new record.
ModeloTipoForn::ModeloTipoForn(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("tforn"),
                         .ChaveUnica = {QStringLiteral("tforcod")},
                         .CampoChave = QStringLiteral("tforcod"),
                         .CampoDescricao = QStringLiteral("tfordes"),
                         .Substantivo = QStringLiteral("Tipo de Fornecedor"),
                         .SQLListagem = QStringLiteral("select * from tforn order by tforcod"),
                         // The typed text is looked for in the code; the list is ordered by description.
                         .SQLBusca = QStringLiteral("select * from  tforn where tforcod like :0 order by tfordes"),
                         .TituloListagem = QStringLiteral("Tipos de Fornecedores"),
                         .CampoFoco = QStringLiteral("tforcod"),
                         .ChaveTexto = true})
{
}

const TDeclaracaoTela& DeclaracaoFormTipoForn()
{
    static const auto maiusculas = [](QWidget* w) { TCompCtrl::Create(w)->FiltrarMaiuscula(); };
    // Unlike a sequence-fed code, this one is editable and mandatory, with a fixed size of 2. Both
    // edits use the same upper-case filter, so a code typed as "ab" is entered as "AB".
    static const TDeclaracaoTela t{
        Tela("FormTipoForn", "Tipo de Fornecedor").Dimensoes(520, 240),
        Campo("DBEdit1", "tforcod", "Cod").Tamanho(2).Fixo().Obrigatorio().LarguraMaxima(60).Ajuste(maiusculas),
        Espaco(),
        Linha(),
        Campo("DBEdit2", "tfordes", "Descrição").Colunas(3).Tamanho(40).Obrigatorio().Ajuste(maiusculas),
    };
    return t;
}

TFormTipoForn::TFormTipoForn(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormTipoForn(), QStringLiteral("TIPO DE FORNECEDOR"), parent)
{
    DefinirAjudaBotao(this, 68);
    DefinirAjudaF1(this, 0);
    CriarModelo<ModeloTipoForn>();
}

} // namespace tavoren
