/*
 * Defines the two-node axisymmetric bar as a thin layer over BielAxiMemb: what sets the kind apart
 * is gathered in one constant record, which the constructors hand to the base routine Construit.
 * The builder object enters the kind in the Element registry and makes numbered elements on
 * request, in dimension 3. Instances share the static unefois and doCo, so construction and
 * destruction both pass through the base bookkeeping. Beyond that, an element adds its own
 * thickness, held at three times.
 */
#include "elements/bars/Biel_axi.h"

#include <iostream>

#include "boundary/FrontSegment.h"
#include "frame/ParaGlob.h"

namespace {

constexpr ConstantesBiel K_Biel_axi{
    "Biel_axi",
    SEG_AXI,
    BIE1,
    biel::NombresConstruire(2, 2, 2, 2, 2, 0),
    true,
    "CalEpaisseurMoyenne_et_vol_pti",
    "\n Erreur, la loi de comportement a utiliser avec des biel axi",
    "\n l'épaisseur de la biellette n'est pas defini  \n",
    "\n les noeuds de la biellette ne sont pas defini  \n",
    "\n les ddls X1,X2 etc des noeuds de la biellette ne sont pas defini  \n",
    ", pas de definition d'elements triangle Biel_axi ",
    "\n erreur de dimensionnement du tableau de noeud \n"
    " Biel_axi::Biel_axi (double sect,int num_id,const Tableau<Noeud *>& tab)\n"};

}  // namespace

biel::UneFois Biel_axi::unefois;
const biel::NombresConstruire Biel_axi::nombre_V = K_Biel_axi.nombres;
// Null until a constructor stores the pointer Construit returns; the destructor reloads it from
// unefois, and nothing here deletes through it.
biel::DonneeCommune* Biel_axi::doCo = nullptr;
Biel_axi::ConstrucElementbiel Biel_axi::construcElementbiel;

Biel_axi::Donnee_specif::Donnee_specif()
  : epais(Element::epaisseur_defaut, Element::epaisseur_defaut, Element::epaisseur_defaut)
{
}

Biel_axi::Donnee_specif::Donnee_specif(double epai) : epais(epai, epai, epai) {}

void Biel_axi::ConstrucElementbiel::Enregistre()
{
  // The entry receives this, so the builder must live as long as the registry uses it; the static
  // construcElementbiel does.
  Element::Enregistre_type(Element::NouvelleTypeElement(K_Biel_axi.geom, K_Biel_axi.interpol, MECA_SOLIDE_DEFORMABLE,
                                                        this, ""),
                           K_Biel_axi.nom);
}

Element* Biel_axi::ConstrucElementbiel::NouvelElement(int num_maillage, int num_elt)
{
  return new Biel_axi(num_maillage, num_elt);
}

// An axisymmetric bar exists only in a problem of dimension 3.
bool Biel_axi::ConstrucElementbiel::Element_possible() { return ParaGlob::Dimension() == 3; }

Biel_axi::Biel_axi() : BielAxiMemb() { doCo = Construit(0, nullptr, unefois, nombre_V, K_Biel_axi); }

Biel_axi::Biel_axi(int num_maillage, int num_elt) : BielAxiMemb(num_maillage, num_elt, BIE1, SEG_AXI)
{
  doCo = Construit(1, nullptr, unefois, nombre_V, K_Biel_axi);
}

Biel_axi::Biel_axi(double epai, int num_maillage, int num_elt)
  : BielAxiMemb(num_maillage, num_elt, BIE1, SEG_AXI), donnee_specif(epai)
{
  doCo = Construit(1, nullptr, unefois, nombre_V, K_Biel_axi);
}

Biel_axi::Biel_axi(double epai, int num_maillage, int num_elt, const Tableau<Noeud*>& tab)
  : BielAxiMemb(num_maillage, num_elt, BIE1, SEG_AXI, tab), donnee_specif(epai)
{
  doCo = Construit(2, &tab, unefois, nombre_V, K_Biel_axi);
}

Biel_axi::Biel_axi(const Biel_axi& a) : BielAxiMemb(a), donnee_specif(a.donnee_specif) { Construit_copie(unefois); }

Biel_axi::~Biel_axi()
{
  // Detruit comes first because it may change what unefois holds; reading ptDoCo before it could
  // leave doCo with a stale address.
  Detruit(unefois);
  doCo = unefois.ptDoCo;
}

double& Biel_axi::Valeur_scalaire(Enum_dure temps)
{
  // Returning a reference lets the caller update the thickness in place. A time other than t or
  // t+dt selects the initial thickness.
  switch (temps) {
    case TEMPS_t: return donnee_specif.epais.epaisseur_t;
    case TEMPS_tdt: return donnee_specif.epais.epaisseur_tdt;
    default: return donnee_specif.epais.epaisseur0;
  }
}

void Biel_axi::AfficheVarDual(std::ostream& sort, Tableau<std::string>& tab)
{
  AfficheVarDual_biel(sort, tab,
                      "\n Element bielette (2 noeuds" + std::to_string(nombre_V.nbPtInteg) + " point(s) d'integration) ");
}

ElFrontiere* Biel_axi::new_frontiere_lin(int, Tableau<Noeud*>& tab, DdlElement& ddelem)
{
  return new FrontSegLine(tab, ddelem);
}
