#include "UnFormMun.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/AjustesCadastro.h"

namespace tavoren {

namespace {

const char* const kNomeRepetido = "Já existe um município cadastrado com essa descrição.";

} // namespace

TDMMun::TDMMun(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("mun"),
                         .ChaveUnica = {QStringLiteral("muncod")},
                         .Sequencia = QStringLiteral("seq_mun"),
                         .CampoChave = QStringLiteral("muncod"),
                         .CampoDescricao = QStringLiteral("mundes"),
                         .Substantivo = QStringLiteral("o Município"),
                         .SQLListagem = QStringLiteral("select muncod,mundes,munufsigla from mun order by mundes"),
                         .SQLBusca = QStringLiteral("select muncod,mundes,munufsigla,muncodibge from mun where mundes "
                                                    "like :0 order by mundes"),
                         .ChavesUnicas = {{QStringLiteral("mun_uf_nome"), QString::fromUtf8(kNomeRepetido)}}})
{
}

void TDMMun::AntesGravar(TDataSet& DataSet)
{
    if (DataSet.State() != TDataSetState::dsInsert)
        return;
    TField& nome = DataSet[u"mundes"];
    if (ExisteRegistro(QStringLiteral("select mundes from mun where f_texto_comparavel(mundes) = "
                                      "f_texto_comparavel(:0) and munufsigla = :1"),
                       QVariantList{nome.AsString(), DataSet[u"munufsigla"].AsString()}))
        throw TExcecaoDataSet(QString::fromUtf8(kNomeRepetido), &nome);
}

const TDeclaracaoTela& DeclaracaoFormMun()
{
    static const TDeclaracaoTela t{
        Tela("FormMun", "Manutenção de Municípios").Dimensoes(560, 300),
        Campo("DBEdit1", "muncod", "Código").SomenteLeitura(),
        Espaco(),
        Linha(),
        Campo("DBEdit2", "mundes", "Descrição").Colunas(3).Tamanho(40).Obrigatorio(),
        Linha(),
        Campo("DBEditUF", "munufsigla", "UF").Tamanho(2).Fixo().Obrigatorio()
            .Lookup(Lookups::Estado, "sbUF", {}).MarcaBotoes("edicao"),
        Linha(),
        Campo("DBEdit3", "muncodibge", "Cod IBGE").Ajuste(SoDigitos),
    };
    return t;
}

TFormMun::TFormMun(QWidget* parent) : TFormBaseCadastro(DeclaracaoFormMun(), QStringLiteral("MUNICÍPIOS"), parent)
{
    CriarModelo<TDMMun>();
    RecusaAposPergunta = true;
    ProtegerExclusao(QStringLiteral("select parmuncod from par where parmuncod = :0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Município está sendo utilizado em Parceiros!"));
    ProtegerExclusao(QStringLiteral("select locmuncod from loc where locmuncod = :0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Município está sendo utilizado em Localidades!"));
}

} // namespace tavoren
