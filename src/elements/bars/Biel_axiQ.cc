/*
 * Defines the three-node axisymmetric bar, whose behaviour comes mostly from BielAxiMemb and whose
 * differences lie in a constant record, a quadratic frontier and a thickness per element.
 * Registration makes the kind known to the factory, which then obtains elements through
 * NouvelElement. The numbered and prototype constructors pass the record and the static counters
 * to Construit and keep the shared data it returns. Destruction goes back through the same
 * counters, so the static pointer follows what they still hold.
 */
#include "elements/bars/Biel_axiQ.h"

#include <iostream>

#include "boundary/FrontSegment.h"
#include "frame/ParaGlob.h"

namespace {

constexpr ConstantesBiel K_Biel_axiQ{
    "Biel_axiQ",
    SEG_AXI,
    BIE2,
    biel::NombresConstruire(3, 3, 4, 4, 4, 0),
    true,
    "CalEpaisseurMoyenne_et_vol_pti",
    "\n Erreur, la loi de comportement a utiliser avec des biel axi quadratique ",
    "\n l'épaisseur de la biellette n'est pas defini  \n",
    "\n les noeuds de la biellette ne sont pas defini  \n",
    "\n les ddls X1,X2 etc des noeuds de la biellette ne sont pas defini  \n",
    ", pas de definition d'elements triangle Biel_axiQ ",
    "\n erreur de dimensionnement du tableau de noeud \n"
    " Biel_axiQ::Biel_axiQ (double sect,int num_id,const Tableau<Noeud *>& tab)\n"};

}  // namespace

biel::UneFois Biel_axiQ::unefois;
const biel::NombresConstruire Biel_axiQ::nombre_V = K_Biel_axiQ.nombres;
biel::DonneeCommune* Biel_axiQ::doCo = nullptr;
Biel_axiQ::ConstrucElementbiel Biel_axiQ::construcElementbiel;

Biel_axiQ::Donnee_specif::Donnee_specif()
  : epais(Element::epaisseur_defaut, Element::epaisseur_defaut, Element::epaisseur_defaut)
{
}

// An epai of 0.5 gives 0.5 at 0, t and t+dt, so the element starts with no thickness change.
Biel_axiQ::Donnee_specif::Donnee_specif(double epai) : epais(epai, epai, epai) {}

void Biel_axiQ::ConstrucElementbiel::Enregistre()
{
  Element::Enregistre_type(Element::NouvelleTypeElement(K_Biel_axiQ.geom, K_Biel_axiQ.interpol, MECA_SOLIDE_DEFORMABLE,
                                                        this, ""),
                           K_Biel_axiQ.nom);
}

Element* Biel_axiQ::ConstrucElementbiel::NouvelElement(int num_maillage, int num_elt)
{
  return new Biel_axiQ(num_maillage, num_elt);
}

// An axisymmetric bar exists only in a problem of dimension 3.
bool Biel_axiQ::ConstrucElementbiel::Element_possible() { return ParaGlob::Dimension() == 3; }

Biel_axiQ::Biel_axiQ() : BielAxiMemb() { doCo = Construit(0, nullptr, unefois, nombre_V, K_Biel_axiQ); }

Biel_axiQ::Biel_axiQ(int num_maillage, int num_elt) : BielAxiMemb(num_maillage, num_elt, BIE2, SEG_AXI)
{
  // The first argument tells Construit what is available: 0 for the prototype, 1 for a numbered
  // element without nodes, 2 when a node table is supplied.
  doCo = Construit(1, nullptr, unefois, nombre_V, K_Biel_axiQ);
}

Biel_axiQ::Biel_axiQ(double epai, int num_maillage, int num_elt)
  : BielAxiMemb(num_maillage, num_elt, BIE2, SEG_AXI), donnee_specif(epai)
{
  doCo = Construit(1, nullptr, unefois, nombre_V, K_Biel_axiQ);
}

Biel_axiQ::Biel_axiQ(double epai, int num_maillage, int num_elt, const Tableau<Noeud*>& tab)
  : BielAxiMemb(num_maillage, num_elt, BIE2, SEG_AXI, tab), donnee_specif(epai)
{
  doCo = Construit(2, &tab, unefois, nombre_V, K_Biel_axiQ);
}

// The copy takes the thickness of its source but does not assign doCo: it relies on shared data
// that the kind already has.
Biel_axiQ::Biel_axiQ(const Biel_axiQ& a) : BielAxiMemb(a), donnee_specif(a.donnee_specif) { Construit_copie(unefois); }

Biel_axiQ::~Biel_axiQ()
{
  Detruit(unefois);
  doCo = unefois.ptDoCo;
}

double& Biel_axiQ::Valeur_scalaire(Enum_dure temps)
{
  switch (temps) {
    case TEMPS_t: return donnee_specif.epais.epaisseur_t;
    case TEMPS_tdt: return donnee_specif.epais.epaisseur_tdt;
    default: return donnee_specif.epais.epaisseur0;
  }
}

void Biel_axiQ::AfficheVarDual(std::ostream& sort, Tableau<std::string>& tab)
{
  AfficheVarDual_biel(sort, tab,
                      "\n Element bielette (" + std::to_string(nombre_V.nbNoeud) + " noeuds" + std::to_string(nombre_V.nbPtInteg) + " point(s) d'integration) ");
}

ElFrontiere* Biel_axiQ::new_frontiere_lin(int, Tableau<Noeud*>& tab, DdlElement& ddelem)
{
  // A new segment is allocated at each call and no pointer to it is kept here, so its release
  // falls to the receiving side.
  return new FrontSegQuad(tab, ddelem);
}
