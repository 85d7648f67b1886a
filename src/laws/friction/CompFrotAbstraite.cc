#include "laws/friction/CompFrotAbstraite.h"

CompFrotAbstraite::CompFrotAbstraite() : LoiAbstraiteGeneral(), saveResul_en_cours(nullptr), comp_tangent_simplifie(false) {}

CompFrotAbstraite::CompFrotAbstraite(Enum_comp id_compor, Enum_categorie_loi_comp categorie_comp, int dimension_loi)
    : LoiAbstraiteGeneral(id_compor, dimension_loi, categorie_comp, SIG11),
      saveResul_en_cours(nullptr),
      comp_tangent_simplifie(false)
{
}

CompFrotAbstraite::CompFrotAbstraite(const std::string& nom, Enum_categorie_loi_comp categorie_comp,
                                     int dimension_loi)
    : LoiAbstraiteGeneral(nom, dimension_loi, categorie_comp, SIG11),
      saveResul_en_cours(nullptr),
      comp_tangent_simplifie(false)
{
}

CompFrotAbstraite::CompFrotAbstraite(const CompFrotAbstraite& a)
    : LoiAbstraiteGeneral(a), saveResul_en_cours(nullptr), comp_tangent_simplifie(false)
{
}

CompFrotAbstraite::~CompFrotAbstraite() = default;

void CompFrotAbstraite::Grandeur_particuliere(bool, List_io<TypeQuelconque>&, SaveResul*, std::list<int>&) {}

void CompFrotAbstraite::ListeGrandeurs_particulieres(bool, List_io<TypeQuelconque>&) {}
