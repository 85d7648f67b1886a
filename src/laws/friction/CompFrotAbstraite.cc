/*
 * Common shell of the friction laws: its two entry points only pass their arguments on to the
 * computation that a derived law provides. Cal_explicit_contact_tdt leads to Calcul_Frottement for
 * the force alone, Cal_implicit to Calcul_DFrottement_tdt for the force and its variations, and
 * the bool answered by the law comes back unchanged. The point state received by both is dropped
 * on the way.
 */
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

// The simplified tangent is not taken from a, so a copy that needs it has to be told again through
// Modif_comp_tangent_simplifie.
CompFrotAbstraite::CompFrotAbstraite(const CompFrotAbstraite& a)
    : LoiAbstraiteGeneral(a), saveResul_en_cours(nullptr), comp_tangent_simplifie(false)
{
}

CompFrotAbstraite::~CompFrotAbstraite() = default;

void CompFrotAbstraite::Grandeur_particuliere(bool, List_io<TypeQuelconque>&, SaveResul*, std::list<int>&) {}

void CompFrotAbstraite::ListeGrandeurs_particulieres(bool, List_io<TypeQuelconque>&) {}

bool CompFrotAbstraite::Cal_explicit_contact_tdt(const Coordonnee& vit_T, const Coordonnee& normale,
                                                 const Coordonnee& force_normale, const Coordonnee& force_tangente,
                                                 EnergieMeca& energie, double delta_t, Coordonnee& force_frot,
                                                 SaveResul*)
{
  return Calcul_Frottement(vit_T, normale, force_normale, force_tangente, energie, delta_t, force_frot);
}

// d_force_frot is handed over as received: giving it its size is left to the law.
bool CompFrotAbstraite::Cal_implicit(const Coordonnee& vit_T, const Coordonnee& normale,
                                     const Coordonnee& force_normale, const Coordonnee& force_tangente,
                                     EnergieMeca& energie, double delta_t, Coordonnee& force_frot,
                                     Tableau<Coordonnee>& d_force_frot, SaveResul*)
{
  return Calcul_DFrottement_tdt(vit_T, normale, force_normale, force_tangente, energie, delta_t, force_frot,
                                d_force_frot);
}
