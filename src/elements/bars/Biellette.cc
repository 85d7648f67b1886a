/*
 * Sets up the straight 2-node bar with one integration point: its fixed counts, its static
 * per-kind state, its registration with the element factory and its life cycle. The constructors
 * other than the copy pass unefois, nombre_V and K_Biellette to Construit and keep the shared
 * record it returns in the static doCo. The section, by contrast, belongs to each element and is
 * read or changed through Valeur_scalaire.
 */
#include "elements/bars/Biellette.h"

#include <iostream>

#include "boundary/FrontSegment.h"
#include "frame/ParaGlob.h"

namespace {

// The counts are 2 nodes, 2 edge nodes, 1 point for residual and tangent, 2 for stress recovery, 2
// for the mass and no hourglass point. In dimension 3 this makes 2 x 3 = 6 dof, hence a 6 x 6
// tangent.
constexpr ConstantesBiel K_Biellette{
    "Biellette",
    POUT,
    BIE1,
    biel::NombresConstruire(2, 2, 1, 2, 2, 0),
    false,
    "CalSectionMoyenne_et_vol_pti",
    "\n Erreur, la loi de comportement a utiliser avec des biellettes",
    "\n la section de la biellette n'est pas defini  \n",
    "\n les noeuds de la biellette ne sont pas defini  \n",
    "\n les ddls X1,X2 etc des noeuds de la biellette ne sont pas defini  \n",
    "",
    "\n erreur de dimensionnement du tableau de noeud \n"
    " Biellette::Biellette (double sect,int num_id,const Tableau<Noeud *>& tab)\n"};

}  // namespace

biel::UneFois Biellette::unefois;
const biel::NombresConstruire Biellette::nombre_V = K_Biellette.nombres;
biel::DonneeCommune* Biellette::doCo = nullptr;
Biellette::ConstrucElementbiel Biellette::construcElementbiel;

Biellette::Donnee_specif::Donnee_specif()
  : section(Element::section_defaut, Element::section_defaut, Element::section_defaut)
{
}

Biellette::Donnee_specif::Donnee_specif(double sect) : section(sect, sect, sect) {}

void Biellette::ConstrucElementbiel::Enregistre()
{
  Element::Enregistre_type(Element::NouvelleTypeElement(K_Biellette.geom, K_Biellette.interpol, MECA_SOLIDE_DEFORMABLE,
                                                        this, ""),
                           K_Biellette.nom);
}

Element* Biellette::ConstrucElementbiel::NouvelElement(int num_maillage, int num_elt)
{
  return new Biellette(num_maillage, num_elt);
}

Biellette::Biellette() : BielDroiteMemb() { doCo = Construit(0, nullptr, unefois, nombre_V, K_Biellette); }

Biellette::Biellette(int num_maillage, int num_elt) : BielDroiteMemb(num_maillage, num_elt, BIE1, POUT)
{
  doCo = Construit(1, nullptr, unefois, nombre_V, K_Biellette);
}

Biellette::Biellette(double sect, int num_maillage, int num_elt)
  : BielDroiteMemb(num_maillage, num_elt, BIE1, POUT), donnee_specif(sect)
{
  doCo = Construit(1, nullptr, unefois, nombre_V, K_Biellette);
}

Biellette::Biellette(double sect, int num_maillage, int num_elt, const Tableau<Noeud*>& tab)
  : BielDroiteMemb(num_maillage, num_elt, BIE1, POUT, tab), donnee_specif(sect)
{
  // Mode 2 goes with a node table; the constructors without nodes pass 1 and the prototype passes
  // 0.
  doCo = Construit(2, &tab, unefois, nombre_V, K_Biellette);
}

Biellette::Biellette(const Biellette& a) : BielDroiteMemb(a), donnee_specif(a.donnee_specif) { Construit_copie(unefois); }

Biellette::~Biellette()
{
  Detruit(unefois);
  // doCo is a plain copy of the pointer held by unefois, so it is read again after Detruit; it
  // would dangle if the shared data had just been released.
  doCo = unefois.ptDoCo;
}

double& Biellette::Valeur_scalaire(Enum_dure temps)
{
  switch (temps) {
    case TEMPS_t: return donnee_specif.section.section_t;
    case TEMPS_tdt: return donnee_specif.section.section_tdt;
    default: return donnee_specif.section.section0;
  }
}

void Biellette::AfficheVarDual(std::ostream& sort, Tableau<std::string>& tab)
{
  AfficheVarDual_biel(sort, tab, "\n Element bielette (2 noeuds 1 point d'integration) ");
}

ElFrontiere* Biellette::new_frontiere_lin(int, Tableau<Noeud*>& tab, DdlElement& ddelem)
{
  return new FrontSegLine(tab, ddelem);
}
