// The ECF machine register's screen: every component, its field, caption and lookup, in screen order. The
// behaviour is the register base's (UnFormMaqECF.cpp).

#include "UnFormMaqECF.h"

#include "devices/VUVuECF.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/CompCtrl.h"

#include <QCompleter>
#include <QLineEdit>
#include <QStringListModel>

namespace tavoren {

namespace {
// The models the program drives, offered as the clerk types (the field still takes the machine's own model name).
void OferecerModelosECF(QWidget* w)
{
    auto* edit = qobject_cast<QLineEdit*>(w);
    if (!edit)
        return;
    QStringList nomes;
    for (const TModeloECFOferecido& m : ModelosECFOferecidos())
        nomes << m.Nome.toUpper();
    auto* lista = new QCompleter(nomes, edit);
    lista->setCaseSensitivity(Qt::CaseInsensitive);
    lista->setFilterMode(Qt::MatchContains);
    edit->setCompleter(lista);
}
} // namespace

const TDeclaracaoTela& DeclaracaoFormMaqECF()
{
    using namespace Lookups;
    const auto maiusculas = [](QWidget* w) { TCompCtrl::Create(w)->FiltrarMaiuscula(); };
    static const TDeclaracaoTela t{
        Tela("FormMaqECF", "Manutenção de Impressoras ECF").Dimensoes(560, 300),
        Dado("maq_ecf_id").TituloCampo("Código").Exibicao("00000"),
        Campo("DBEdit2", "maq_ecf_fab", "Nº Série - Fabricação").Colunas(3).Tamanho(254).Obrigatorio()
            .Ajuste(maiusculas),
        Linha(),
        Campo("DBEdit1", "maq_ecf_mod", "Modelo").Colunas(2).Tamanho(254).Obrigatorio().Ajuste(maiusculas)
            .Ajuste(&OferecerModelosECF)
            .Dica("O modelo da impressora; a lista oferece os modelos que o programa opera, o ECF Virtual entre eles."),
        Campo("DBEdit3", "maq_ecf_cx", "Caixa do ECF").TituloCampo("Caixa").Tamanho(254).Obrigatorio()
            .Ajuste([](QWidget* w) { TCompCtrl::Create(w)->FiltrarNumerico(); }),
        Linha(),
        Campo("DBEdit25", "maq_empparcod", "Empresa").TituloCampo("maq_empparcod").Tamanho(8).Obrigatorio()
            .LarguraMaxima(80)
            .Lookup(Empresa, "bbEmp", {{"EditEmpDes", 3}}).MarcaBotoes("edicao"),
        Esticar(),
    };
    return t;
}

} // namespace tavoren
